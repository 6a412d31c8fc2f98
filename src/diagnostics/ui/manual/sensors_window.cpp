/*
 * Runs the response test of the lens sensors and can watch a single sensor live. Both go through
 * use_port, which carries out one activity and then watches any sensor chosen meanwhile. During
 * the test, test_ reports back to this window, which updates the plots and the result list. The
 * state shared between clicks and running work is chosen_sensor_, StopRequested and using_port_.
 */
#include "diagnostics/ui/manual/sensors_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "diagnostics/manual/live_readings.h"
#include "diagnostics/ui/lists.h"
#include "diagnostics/ui/manual/reading_views.h"
#include "diagnostics/ui/verdict_marks.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {

frmSensors::frmSensors(const TestContext& context, SensorSlots& CalibrationSensors)
    : TestWindow(context, "frmSensors", GetString(Text::SensorResponseTest)),
      sensors_(CalibrationSensors),
      test_(context.session, CalibrationSensors),
      form_(this) {
    set_default_buttons(form_.bttnTest, form_.bttnExit);
    // A plain on_click is enough, as use_port itself goes through handle and refuses a busy port.
    on_click(form_.bttnTest, [this] { use_port("bttnTest_Click", [this] { bttnTest_Click(); }); });
    on_click(form_.bttnExit, [this] { unload(); });
    // The choice is dropped as well, or the loop in use_port would start watching it next.
    on_click(form_.bttnHalt, [this] {
        StopRequested = true;
        chosen_sensor_.reset();
    });
    on(form_.lv1, &QTreeWidget::itemClicked, "lv1_Click", PortUse::None, [this] { lv1_Click(); });
    on(form_.txtPWM, &QLineEdit::textChanged, "txtPWM_Change", PortUse::None,
       [this] { txtPWM_Change(); });
    on(form_.UpDown1, &QScrollBar::valueChanged, "UpDown1_Change", PortUse::None,
       [this] { form_.txtPWM->setText(QString::number(form_.UpDown1->value())); });
}

void frmSensors::Form_Load() {
    // Kept outside use_port, so it runs even if the port is refused.
    test_.InitSensors();
    use_port("ReadSensorCalibration", [this] {
        const BusyPointer busy;
        test_.ReadSensorCalibration();
    });
}

// The activity is captured by reference, so handle must finish the step before it returns.
void frmSensors::use_port(const QString& procedure, const std::function<void()>& activity) {
    handle(procedure, PortUse::RefuseWhenBusy, [&] {
        using_port_ = true;
        const ScopeExit done([this] { using_port_ = false; });
        const DisabledControls disabled({form_.bttnTest});
        StopRequested = false;
        activity();
        while (chosen_sensor_ && !closing()) {
            // The choice is emptied before the watch starts, so a click during it is kept for the
            // next turn. If slot 5 is clicked while slot 2 is watched, the loop goes on with 5
            // when that watch returns.
            RunSingleSensor(*std::exchange(chosen_sensor_, std::nullopt));
        }
    });
    // Drops a choice left over after a refusal or on closing, which a later activity would
    // otherwise take up.
    chosen_sensor_.reset();
}

void frmSensors::bttnTest_Click() {
    prompts().tell(GetString(Text::EnsureNotePathClear));
    for (SensorPlot* plot : form_.Picture2) {
        plot->clear();
    }
    form_.pictures->show_verdict(Verdict::NotTested);
    form_.lv2->clear();
    // This row stays until paper_wait_ended clears the list, before the results are added.
    add_row(form_.lv2, {GetString(Text::WaitingForTestPaper)})->setIcon(0, led_icon(kBlueLed));

    const BusyPointer busy;
    const Verdict verdict = test_.run(*this);
    form_.pictures->show_verdict(verdict);
    form_.frameFail->setVisible(verdict == Verdict::Fail);
}

void frmSensors::paper_wait_ended() {
    form_.lv2->clear();
}

void frmSensors::sensor_started(int slot) {
    form_.Picture2.at(slot)->start();
}

void frmSensors::PlotReading(int slot, std::uint8_t reading) {
    form_.Picture2.at(slot)->add_reading(reading);
}

void frmSensors::sensor_judged(int slot, bool passed) {
    form_.Picture2.at(slot)->finish(verdict_of(passed));
    add_result(form_.lv2, {sensors_.at(slot)->long_name() + ' ' +
                               GetString(passed ? Text::SensorPassed : Text::SensorFailed),
                           verdict_of(passed)});
}

void frmSensors::lv1_Click() {
    const auto selected = form_.lv1->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    chosen_sensor_ = form_.lv1->indexOfTopLevelItem(selected.front());
    StopRequested = true;
    // If the port is in use, the loop in use_port picks up the choice. Otherwise an empty activity
    // leads straight to that loop.
    if (!using_port_) {
        use_port("RunSingleSensor", [] {});
    }
}

void frmSensors::txtPWM_Change() {
    // Setting the text calls this method again with the limit itself, which is not above the
    // limit, so it goes no deeper.
    if (leading_number(form_.txtPWM->text()) > kHighestDrive) {
        form_.txtPWM->setText(QString::number(kHighestDrive));
    }
    // Without the blocker the scroll bar would write its value back and change the text while the
    // user types.
    const QSignalBlocker quiet(form_.UpDown1);
    form_.UpDown1->setValue(typed_drive(form_.txtPWM->text()));
}

void frmSensors::RunSingleSensor(int slot) {
    // Lowered again, since the click that chose this sensor raised it.
    StopRequested = false;
    form_.Picture1->show_reading({});
    // When ticked, the ramp value passes through the text field, so the limit and the scroll bar
    // follow it. Otherwise ramp is ignored and the typed drive is used.
    const auto choose_drive = [this](int ramp) {
        if (form_.chkRamp->isChecked()) {
            form_.txtPWM->setText(QString::number(ramp));
        }
        return typed_drive(form_.txtPWM->text());
    };
    const auto DrawLevel = [this](std::uint8_t reading) { form_.Picture1->show_reading(reading); };
    watch_sensor(session(), sensors_.at(slot).value(), choose_drive, DrawLevel,
                 [this] { return stop_requested(); });
}

}  // namespace tessmark::diagnostics
