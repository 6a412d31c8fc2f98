#include "options/note_validator/ui/sio_tab.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zr {

SioTab::SioTab(const TabContext& context) : OptionTab(context) {
    auto* column = new QVBoxLayout;
    for (std::size_t bit = 0;
         const Text caption : {Text::SioStartDisabled, Text::SioDisableAfterAbortEscrow}) {
        column->addWidget(
            bound_check(element("chkSIOOptions", bit), caption, entries().sio_options.at(bit)));
        ++bit;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame("frmSIOOptions", "SIO " + GetString(Text::SerialPort), column));
    layout->addStretch();
}

}  // namespace tessmark::zr
