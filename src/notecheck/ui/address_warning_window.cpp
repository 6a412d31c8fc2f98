#include "notecheck/ui/address_warning_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {

frmGXPAddNote::frmGXPAddNote(Environment& environment, Workspace& workspace)
    : WorkWindow(environment, workspace, "frmGXPAddNote") {
    setWindowTitle(GetString(Text::GxpAddressNoteTitle));
    set_fixed_border();
    QLabel* rt1 = plain_label("rt1", GetString(Text::GxpAddressWarning));
    rt1->setWordWrap(true);
    auto* chkNotShow = named<QCheckBox>("chkNotShow", GetString(Text::DoNotShowWarningAgain));
    auto* bttnOK = named<QPushButton>("bttnOK", GetString(Text::Ok));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rt1);
    layout->addLayout(button_row({bttnOK}, {chkNotShow}));

    set_default_buttons(bttnOK, nullptr);
    on_click(bttnOK, [this, &environment, chkNotShow] {
        environment.settings().set_number(setting::kGxpAddShow, chkNotShow->isChecked() ? 1 : 0);
        unload();
    });
}

}  // namespace tessmark
