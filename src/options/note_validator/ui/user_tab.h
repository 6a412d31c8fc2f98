#pragma once

#include "options/note_validator/ui/option_tab.h"

namespace tessmark::zr {

/// The options that do not depend on the interface.
class UserTab : public OptionTab {
public:
    explicit UserTab(const TabContext& context);

private:
    QWidget* head_choice();
    void show_details() override;

    ValidatorFrame Frame13{"Frame13", "Label12", "Label11"};
    QWidget* Frame8;
    QCheckBox* chkGXPEscrow;
    std::vector<std::pair<QCheckBox*, Flag>> flag_boxes_;
    QWidget* Picture2;
    std::vector<QAbstractButton*> opHead;
};

}  // namespace tessmark::zr
