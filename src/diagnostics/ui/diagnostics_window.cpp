/*
 * Starts the diagnostics mode, lists the tests it offers and opens a window for the chosen one.
 * Control runs from bttnEnable_Click through DiagnosticsMode::start to list_tests, and from
 * lv1_DblClick through DiagnosticsMode::prepare to open_test. The mode reports back through its
 * View interface, which this window implements. Test windows get a context whose callback restores
 * this window when they are done with it.
 */
#include "diagnostics/ui/diagnostics_window.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "diagnostics/ui/automatic/auto_tests_window.h"
#include "diagnostics/ui/lists.h"
#include "diagnostics/ui/manual/calibration_window.h"
#include "diagnostics/ui/manual/motors_window.h"
#include "diagnostics/ui/manual/position_window.h"
#include "diagnostics/ui/manual/rear_flap_window.h"
#include "diagnostics/ui/manual/sensors_window.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {
namespace {

/// Clear of the middle, where the rear flap test opens beside it.
constexpr QPoint kPosition(47, 47);

struct TestEntry {
    QString text;
    const char* icon;
};

// The number of the test is the index, so a new TestKind needs its entry at the same place; one
// beyond the table throws.
TestEntry entry_of(TestKind test) {
    // In the order of TestKind.
    const std::array<TestEntry, 6> entries{{
        {GetString(Text::MotorControlButton), "motors"},
        {GetString(Text::LensSensorTestButton), "lens"},
        {GetString(Text::PositionSensorTestButton), "position"},
        {GetString(Text::CalibrationDataButton), "calibration"},
        {GetString(Text::RearFlap), "position"},
        {GetString(Text::DiagnosticsTitle), "automatic"},
    }};
    return entries.at(static_cast<std::size_t>(test));
}

// A window may be unloaded while its object still exists, so a pointer that is not null is not
// enough.
bool is_open(const WorkWindow* window) {
    return window != nullptr && !window->unloaded();
}

}  // namespace

// The mode receives this window as its View before the list, label and buttons exist, so its
// constructor must not call back.
frmDiagnostics::frmDiagnostics(Session& session, Workspace& workspace)
    : WorkWindow(session, workspace, "frmDiagnostics"),
      session_(session),
      mode_(session, *this),
      lv1(plain_list("lv1")),
      sb1(plain_label("sb1")),
      bttnEnable(named<QPushButton>("bttnEnable")),
      bttnExit(named<QPushButton>("bttnExit")) {
    SetLanguageDiagnostics();
    set_fixed_border();
    set_preferred_position(kPosition);
    const int line = fontMetrics().height();
    lv1->setIconSize({line * 7 / 4, line * 7 / 4});
    lv1->setFixedHeight(line * 12);
    lv1->setMinimumWidth(line * 23);
    // There is nothing to choose until list_tests has filled the list and enabled it.
    lv1->setEnabled(false);
    bttnEnable->setToolTip(GetString(Text::ClickForDiagnosticsMode));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lv1);
    layout->addWidget(sb1);
    layout->addLayout(button_row({bttnEnable, bttnExit}));

    set_default_buttons(bttnEnable, bttnExit);
    on_device_click(bttnEnable, [this] { bttnEnable_Click(); });
    on_click(bttnExit, [this] { bttnExit_Click(); });
    on(lv1, &QTreeWidget::itemDoubleClicked, "lv1_DblClick", PortUse::None,
       [this] { lv1_DblClick(); });
}

void frmDiagnostics::SetLanguageDiagnostics() {
    // The model is empty until the mode knows it; the title then starts without a stray space.
    const QString& model = mode_.ValidatorModel();
    setWindowTitle((model.isEmpty() ? model : model + ' ') + GetString(Text::ValidatorDiagnostics));
    bttnEnable->setText(GetString(Text::MenuDiagnostics));
    bttnExit->setText(GetString(Text::DiagnosticsExit));
}

void frmDiagnostics::Form_Unload() {
    workspace().enable_all_options();
}

void frmDiagnostics::keyPressEvent(QKeyEvent* event) {
    // Enter on the list does the same as a double click, under the same handler name; other keys
    // take their usual course.
    if (focusWidget() == lv1 && is_enter(*event)) {
        handle("lv1_DblClick", PortUse::None, [this] { lv1_DblClick(); });
    } else {
        WorkWindow::keyPressEvent(event);
    }
}

void frmDiagnostics::bttnEnable_Click() {
    const BusyPointer busy;
    // Off during the start, so that a second click cannot begin another one. Afterwards it comes
    // back only if the mode allows a repeat.
    bttnEnable->setEnabled(false);
    const DiagnosticsMode::Start start = mode_.start();
    bttnEnable->setEnabled(start.may_repeat);
    if (start.entered) {
        // The model may have become known during the start, so the title is set once more.
        SetLanguageDiagnostics();
        list_tests();
    }
}

// Rows must stay in the order of the mode's tests, since lv1_DblClick turns a row's number back
// into a test. Sorting the list or adding a heading row would open the wrong one.
void frmDiagnostics::list_tests() {
    lv1->clear();
    for (const TestKind test : mode_.tests()) {
        const TestEntry entry = entry_of(test);
        auto* row = new QTreeWidgetItem(lv1, {entry.text});
        row->setIcon(0, QIcon(QString(":/diagnostics/icons/%1.svg").arg(entry.icon)));
        row->setSizeHint(0, {0, fontMetrics().height() * 9 / 4});
    }
    lv1->setEnabled(true);
    lv1->setCurrentItem(lv1->topLevelItem(0));
    lv1->setFocus();
}

void frmDiagnostics::bttnExit_Click() {
    // Checked before anything is closed: with the port in use, the automatic tests window is left
    // alone too.
    if (!require_free_port(session_)) {
        return;
    }
    const BusyPointer busy;
    // The validator hears no GXP while its diagnostic program runs.
    if (is_open(auto_tests_)) {
        auto_tests_->bttnExit_Click();
    }
    handle("bttnExit_Click", PortUse::RefuseWhenBusy, [this] {
        // The window stays open when the mode could not be left, so the user can try again.
        if (mode_.leave()) {
            unload();
        }
    });
}

void frmDiagnostics::lv1_DblClick() {
    const auto selected = lv1->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    const TestKind test = mode_.tests().at(lv1->indexOfTopLevelItem(selected.front()));
    // While the automatic tests are open no other test starts; their window comes to the front
    // instead.
    if (is_open(auto_tests_)) {
        auto_tests_->raise_in_workspace();
        return;
    }
    // Stays false when the handler is refused or breaks off before prepare returns, and then no
    // window opens.
    bool prepared = false;
    handle("lv1_DblClick", PortUse::RefuseWhenBusy, [&] {
        const BusyPointer busy;
        prepared = mode_.prepare(test);
    });
    // The port is free again here, for the new window to take.
    if (prepared && !closing()) {
        open_test(test);
    }
}

void frmDiagnostics::open_test(TestKind test) {
    // Hides this window and returns a context that shows it again. It is called as an argument of
    // open_child, so the hiding comes before the child opens.
    const auto in_place_of_this = [this] {
        set_frame_visible(false);
        return context([](frmDiagnostics& self) { self.set_frame_visible(true); });
    };
    switch (test) {
    case TestKind::Motors:
        open_child<frmMotors>(in_place_of_this(), mode_.ValidatorModel());
        break;
    case TestKind::LensSensors:
        open_child<frmSensors>(in_place_of_this(), CalibrationSensors);
        break;
    case TestKind::PositionSensors:
        open_child<frmTestPositon>(in_place_of_this(), mode_.ValidatorModel());
        break;
    case TestKind::Calibration:
        open_child<frmCalibration>(in_place_of_this(), CalibrationSensors);
        break;
    case TestKind::RearFlap:
        // The rear flap window stands beside this one, which therefore stays visible and has
        // nothing to restore. A second request only raises the window that is already open.
        if (!is_open(rear_flap_)) {
            rear_flap_ = open_child<frmRearFlap>(context([](frmDiagnostics&) {}));
        }
        rear_flap_->raise_in_workspace();
        break;
    case TestKind::Automatic:
        // The mode cannot be started again while the automatic tests are open; the callback gives
        // the button back.
        bttnEnable->setEnabled(false);
        auto_tests_ = open_child<frmAutoTests>(
            context([](frmDiagnostics& self) { self.bttnEnable->setEnabled(true); }));
        break;
    }
}

// The callback may come after this window has gone. The QPointer turns null when the object is
// deleted, and is_open also rules out one that is merely unloaded. As `closed` is a plain function
// pointer, it can capture nothing and is handed the window instead.
TestContext frmDiagnostics::context(void (*closed)(frmDiagnostics&)) {
    return {session_, workspace(), [self = QPointer(this), closed] {
                if (is_open(self)) {
                    closed(*self);
                }
            }};
}

void frmDiagnostics::show_waiting(bool waiting) {
    sb1->setText(waiting ? GetString(Text::WaitingForValidatorSetup) : QString());
}

void frmDiagnostics::show_comms_ok() {
    workspace().set_status(GetString(Text::DiagnosticCommsOk));
}

}  // namespace tessmark::diagnostics
