#pragma once

#include "options/note_validator/ui/option_tab.h"

namespace tessmark::zr {

class MdbTab : public OptionTab {
public:
    explicit MdbTab(const TabContext& context);

private:
    void show_details() override;

    QLabel* lblFeature;
    std::array<QCheckBox*, kMdbOptionCount> chkMDB{};
};

}  // namespace tessmark::zr
