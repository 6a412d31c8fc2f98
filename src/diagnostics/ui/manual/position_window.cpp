/*
 * Tests the position sensors and shows the result rows, a picture of the overall verdict and,
 * after a failure, the advice panel. Form_Load reads the position calibration through handle. A
 * click on bttnRun then clears the old result, asks the user to clear the note path and hands
 * test_position_sensors the session, the model and a callback that shows a waiting row.
 */
#include "diagnostics/ui/manual/position_window.h"

#include <QBoxLayout>
#include <QPushButton>

#include "diagnostics/manual/position_sensors.h"
#include "diagnostics/ui/lists.h"
#include "diagnostics/ui/manual/advice_panel.h"
#include "diagnostics/ui/verdict_marks.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {

frmTestPositon::frmTestPositon(const TestContext& context, QString ValidatorModel)
    : TestWindow(context, "frmTestPositon", GetString(Text::PositionSensorTestTitle)),
      model_(std::move(ValidatorModel)),
      lv1(plain_list("lv1")),
      pictures_(new VerdictPictures),
      frameFail(new AdvicePanel(GetString(Text::PositionSensorsFailed) + ' ' +
                                    GetString(Text::CheckNotePathClean) + ' ' +
                                    GetString(Text::ReturnForRepair),
                                GetString(Text::OkButton))),
      bttnRun(named<QPushButton>("bttnRun")),
      bttnExit(named<QPushButton>("bttnExit")) {
    // The two buttons were created without captions and get them here.
    GetLanguagePosition();
    QLabel* Label1 = plain_label("Label1", GetString(Text::PositionTestInstructionStart) +
                                               GetString(Text::PositionTestInstructionEnd));
    Label1->setWordWrap(true);
    const int line = fontMetrics().height();
    lv1->setMinimumWidth(line * 30);
    lv1->setFixedHeight(line * 8);

    auto* results = new QHBoxLayout;
    results->setSpacing(line);
    results->addWidget(lv1);
    results->addWidget(pictures_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(results);
    layout->addWidget(frameFail);
    layout->addLayout(button_row({bttnRun, bttnExit}));

    set_default_buttons(bttnRun, bttnExit);
    on_device_click(bttnRun, [this] { bttnRun_Click(); });
    on_click(bttnExit, [this] { unload(); });
}

void frmTestPositon::GetLanguagePosition() {
    bttnRun->setText(GetString(Text::PositionTestRun));
    bttnExit->setText(GetString(Text::PositionTestExit));
}

void frmTestPositon::Form_Load() {
    handle("ReadPositionCalibration", PortUse::RefuseWhenBusy, [this] {
        const BusyPointer busy;
        ReadPositionCalibration(session());
    });
}

void frmTestPositon::bttnRun_Click() {
    // Cleared before anything can fail, since another validator may be attached by now.
    lv1->clear();
    frameFail->hide();
    pictures_->show_verdict(Verdict::NotTested);
    // Comes before the busy pointer and the disabled buttons, so the user answers it with the
    // normal pointer.
    prompts().tell(GetString(Text::EnsureNotePathClear));

    // Declared before disabled, so it runs after the buttons are enabled again; Qt gives no focus
    // to a disabled widget.
    const ScopeExit focus([this] { bttnExit->setFocus(); });
    const BusyPointer busy;
    const DisabledControls disabled({bttnRun, bttnExit});
    const auto rows = test_position_sensors(session(), model_, [this] {
        add_row(lv1, {GetString(Text::WaitingForNoteEntry) + "..."})
            ->setIcon(0, led_icon(kBlueLed));
    });
    // Removes the waiting row that the callback added, so that the list holds results alone.
    lv1->clear();
    for (const ResultRow& row : rows) {
        add_result(lv1, row);
    }
    pictures_->show_verdict(overall_verdict(rows));
    // Only a Fail shows the panel; any other verdict keeps it hidden.
    frameFail->setVisible(overall_verdict(rows) == Verdict::Fail);
}

}  // namespace tessmark::diagnostics
