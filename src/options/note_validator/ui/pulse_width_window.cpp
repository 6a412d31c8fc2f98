#include "options/note_validator/ui/pulse_width_window.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "options/note_validator/entry_rules.h"
#include "options/note_validator/ui/option_tab.h"
#include "options/note_validator/ui/up_down.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {

frmNonQuenbyPulseSet::frmNonQuenbyPulseSet(Environment& environment, Workspace& workspace,
                                           QLineEdit* target)
    : WorkWindow(environment, workspace, "frmNonQuenbyPulseSet") {
    using namespace zr;
    setWindowTitle(GetString(Text::NonQuenbyPulseTitle));
    set_fixed_border();
    QLineEdit* txtLowPulse = unsigned_only(short_box("txtLowPulse", kByteDigits));
    txtLowPulse->setMaxLength(kByteDigits);
    txtLowPulse->setText(target->text());
    QGroupBox* Frame1 = frame(
        "Frame1", GetString(Text::SetPulseWidth),
        button_row({}, {txtLowPulse, new UpDown("UpDown2(1)", txtLowPulse, 1, kHighestByte)}));
    // Room for the caption and the buttons of the title bar.
    Frame1->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) * 3 / 2);
    auto* Command1 = named<QPushButton>("Command1", GetString(Text::Ok));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(button_row({Command1}));

    set_default_buttons(Command1, nullptr);
    on_click(Command1, [this, target, txtLowPulse] {
        if (target->isEnabled()) {
            enter_text(target, txtLowPulse->text());
            unload();
        }
    });
}

}  // namespace tessmark
