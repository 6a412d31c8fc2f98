#pragma once

#include "options/note_validator/ui/option_tab.h"

namespace tessmark::zr {

/// The channels' values, their multiplier, and the GXP address.
class GxpTab : public OptionTab {
public:
    GxpTab(const TabContext& context, Handler address_changed);

    /// Once for each read, as the box is no part of the entries.
    void show_address();

private:
    QLayout* value_boxes();
    void show_details() override;
    void bttnSetAddress_Click();

    Handler address_changed_;
    QGroupBox* Frame4;
    QGroupBox* Frame18;
    QLineEdit* txtAddress;
};

}  // namespace tessmark::zr
