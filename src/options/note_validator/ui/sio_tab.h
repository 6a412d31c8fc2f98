#pragma once

#include "options/note_validator/ui/option_tab.h"

namespace tessmark::zr {

class SioTab : public OptionTab {
public:
    explicit SioTab(const TabContext& context);

private:
    void show_details() override { setEnabled(!options().lacks_eeprom); }
};

}  // namespace tessmark::zr
