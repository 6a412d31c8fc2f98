/*
 * Guides a validator through check, download, tests and re-initialisation, and shows how each
 * goes. The first activation opens the port, reads the device and loads the diagnostic program;
 * only a complete download enables the tests. The state in allowed_, together with the ticked
 * rows, decides which controls can be used, and each command withdraws permission before it
 * starts. TestBench does the work and reports back through the BenchView methods at the end, which
 * write to the form. Results appear in two child windows that are opened when needed and used
 * again while they live.
 */
#include "diagnostics/ui/automatic/auto_tests_window.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "diagnostics/automatic/calibration_values.h"
#include "diagnostics/automatic/device_check.h"
#include "diagnostics/ui/automatic/calibration_results_window.h"
#include "diagnostics/ui/automatic/results_window.h"
#include "diagnostics/ui/lists.h"
#include "diagnostics/ui/verdict_marks.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {
namespace {

// The values are row numbers in lv1, so they must match the order in which ConfigureDisplay adds
// the tests. The stacker comes last, so its absence moves no other row.
enum TestRow { kPositionRow, kLensRow, kStackerRow };

constexpr Milliseconds kPauseBeforeDownload(500);
/// For a program whose header gives no count of its steps.
constexpr int kUsualDownloadSteps = 300;

constexpr std::uint8_t kFirstSequenceStep = 2;
constexpr std::uint8_t kSecondSequenceStep = 3;
constexpr Milliseconds kSequenceInterval(1300);

}  // namespace

// form_ has to be built before bench_, which receives this window as its view: the view's methods
// write to the form.
frmAutoTests::frmAutoTests(const TestContext& context, const TimeLimits& limits)
    : TestWindow(context, "frmAutoTests", GetString(Text::AutoDiagnostics)),
      form_(this),
      bench_{context.session, *this, context.workspace.debug_info, limits},
      watcher_(context.session) {
    // No test is listed yet and allowed_ is Nothing, so all but the exit button start out
    // disabled.
    update_commands();
    set_default_buttons(form_.bttnRun, form_.bttnExit);
    on_device_click(form_.bttnRun, [this] { bttnRun_Click(); });
    on_device_click(form_.bttnInit, [this] { bttnInit_Click(); });
    on_click(form_.bttnExit, [this] { bttnExit_Click(); });
    on(form_.lv1, &QTreeWidget::itemChanged, "lv1_Click", PortUse::None,
       [this] { update_commands(); });

    Timer7.setParent(this);
    Timer7.setObjectName("Timer7");
    Timer7.setSingleShot(true);
    Timer8.setSingleShot(true);
    on(&Timer7, &QTimer::timeout, "Timer7_Timer", PortUse::SkipWhenBusy, [this] {
        if (send_sequence_step(kFirstSequenceStep)) {
            Timer8.start(kSequenceInterval);
        }
    });
    on(&Timer8, &QTimer::timeout, "Timer8_Timer", PortUse::SkipWhenBusy,
       [this] { send_sequence_step(kSecondSequenceStep); });
}

// The first check waits until the window shows, so that the user can follow it.
void frmAutoTests::Form_Activate() {
    // The flag is set before the check begins, so a further activation, even one during the check,
    // does not start another.
    if (!std::exchange(activated_, true)) {
        handle("Form_Load", PortUse::RefuseWhenBusy, [this] { first_check(); });
    }
}

void frmAutoTests::first_check() {
    PortGuard port = open_reported(session(), Text::UploadErrorOpeningPort);
    if (!port) {
        return;
    }
    // Set before the device is checked, so it holds whether or not the check succeeds.
    port.keep_open();
    if (CheckDevice()) {
        DownloadDiagRam();
        form_.bttnRun->setFocus();
    }
}

bool frmAutoTests::CheckDevice() {
    const BusyPointer busy;
    // Remembered before check_device replaces the layout, for the comparison below.
    const QString earlier_model = bench_.layout.DeviceModel;
    // Emptied first, so that a failed check leaves no values of an earlier device on view.
    form_.lv2->clear();
    if (!check_device(bench_)) {
        return false;
    }
    const SensorLayout& layout = bench_.layout;
    fill_list(form_.lv2, calibration_table(layout));
    setWindowTitle(GetString(Text::DiagnosticsStatus) + ' ' + layout.DeviceModel + ' ' +
                   bench_.DeviceText);
    // The same model keeps its rows, and with them the user's ticks, when it is checked again
    // after a re-initialisation.
    if (layout.DeviceModel != earlier_model) {
        ConfigureDisplay();
    }
    // The empty strings become narrow gaps in the list. Missing path targets change only the line
    // between them; the method still returns true and the download follows.
    add_progress({"",
                  has_all_path_targets(layout) ? GetString(Text::DownloadingRamDiagnostics)
                                               : GetString(Text::ResultFail),
                  ""});
    return true;
}

void frmAutoTests::ConfigureDisplay() {
    std::vector tests{Text::PositionSensorMotorTest, Text::LensSensorTest};
    if (bench_.layout.StackerFitted) {
        tests.push_back(Text::StackerTest);
    }
    form_.lv1->clear();
    for (const Text test : tests) {
        add_row(form_.lv1, {GetString(test)})->setCheckState(0, Qt::Checked);
    }
}

// Success is what sets allowed_ to Everything. After a failure, which download() has reported, the
// commands stay as the caller left them.
void frmAutoTests::DownloadDiagRam() {
    const BusyPointer busy;
    TestBench::do_a_delay(kPauseBeforeDownload);
    // Asked after the pause, as the window may have been told to close in the meantime.
    if (closing()) {
        return;
    }
    form_.prg1->show();
    const bool loaded = download(session().program_file(bench_.layout.DiagRamFile));
    form_.prg1->hide();
    if (loaded) {
        add_progress({GetString(Text::ResultOk)});
        allow(Allowed::Everything);
    }
}

bool frmAutoTests::download(const QString& path) {
    const auto show_step = [this](const DownloadProgress& now) {
        // The block count may be a guess, so steps at or past the maximum are ignored. With the
        // usual 300, a program of 340 blocks moves the bar to 299 at most.
        if (now.block < form_.prg1->maximum()) {
            form_.prg1->setValue(now.block);
        }
    };
    // A refused program is never started. Its reason is put into a Start, so that refusals and
    // failed starts share one report below.
    const auto refusal = refusal_of_program(path);
    const auto start = refusal ? DownloadWatcher::Start{.failure = *refusal}
                               : watcher_.start_ram_file(path, {.progress = show_step});
    if (!start) {
        // A file that cannot be opened is named, as the index file is.
        prompts().warn(start.failure == OPEN_FILE_ERROR
                           ? GetString(Text::CannotOpenNamedFile).arg(path)
                           : GetString(Text::ErrorWithRamFile) + ' ' +
                                 Global::DownloadResultName(start.failure));
        return false;
    }
    form_.prg1->setRange(0, start.block_count != 0 ? start.block_count : kUsualDownloadSteps);
    form_.prg1->setValue(0);
    // Any code other than DOWNLOAD_COMPLETE is reported by name and counts as failure.
    const std::int32_t code = watcher_.wait();
    if (code != DOWNLOAD_COMPLETE) {
        prompts().warn(GetString(Text::DownloadErrorNamed).arg(Global::DownloadResultName(code)));
    }
    return code == DOWNLOAD_COMPLETE;
}

void frmAutoTests::bttnRun_Click() {
    const TestChoice chosen = choice();
    allow(Allowed::Nothing);
    // Runs on every way out, exceptions included. Everything is also the state from before, as the
    // button is enabled in no other.
    const ScopeExit ready([this] { allow(Allowed::Everything); });
    withdraw_results();
    const BusyPointer busy;
    const bool worth_showing = run_tests(bench_, chosen);
    // A results window that is already open is refreshed even if the run is not worth bringing it
    // to the front.
    if (results_window_) {
        results_window_->DisplayTestResults();
    }
    if (worth_showing) {
        present(results_window_);
    }
}

void frmAutoTests::bttnInit_Click() {
    // Either InitialiseOnly or Everything, so it must be remembered for the case where the
    // validator was not reset.
    const Allowed before = allowed_;
    allow(Allowed::Nothing);
    withdraw_results();
    if (calibration_window_) {
        calibration_window_->clear();
    }
    // A copy, because the layout is read anew before is_renewed compares the two.
    const SensorLayout earlier_values = bench_.layout;
    const Reinitialisation outcome = reinitialise(bench_);
    if (outcome == Reinitialisation::NotReset) {
        allow(before);
    } else if (outcome == Reinitialisation::Failed) {
        // The tests stay locked after a failure, but the user can try the initialisation again.
        allow(Allowed::InitialiseOnly);
    } else if (outcome != Reinitialisation::NoPort && !closing() && CheckDevice()) {
        if (is_renewed(bench_, outcome, earlier_values)) {
            if (calibration_window_) {
                calibration_window_->DisplayCalibrationData();
            }
            present(calibration_window_);
        }
        // The program is loaded again whether or not the calibration was renewed. Until that
        // succeeds, allowed_ remains Nothing.
        DownloadDiagRam();
    }
}

void frmAutoTests::withdraw_results() {
    if (results_window_) {
        results_window_->clear();
    }
}

// A QPointer becomes null when its window is destroyed, but an unloaded window may still exist for
// a while; both cases open a new one. The reference lets the new window take the old one's place.
template <class Window>
void frmAutoTests::present(QPointer<Window>& window) {
    if (closing()) {
        return;
    }
    if (window && !window->unloaded()) {
        window->raise_in_workspace();
    } else {
        window = open_child<Window>(bench_, workspace());
    }
}

void frmAutoTests::bttnExit_Click() {
    // Must be set before unload(), because release_device() reads it.
    exit_chosen_ = true;
    unload();
}

void frmAutoTests::release_device() {
    const BusyPointer busy;
    // The reset is left out in one case only: sync hardware whose window is closed by other means
    // than the exit button.
    if (exit_chosen_ || !bench_.layout.is_sync()) {
        bench_.do_diag_reset();
    }
}

void frmAutoTests::MSComm1_OnComm(ByteView input, const std::function<void()>& close_port) {
    CalIndex::ReceiveByte(input.empty() ? 0 : input[0], bench_.DiagReply, close_port);
}

bool frmAutoTests::send_sequence_step(std::uint8_t step) {
    return bench_.start_test(DiagCommand::Sequence, Bytes{step});
}

TestChoice frmAutoTests::choice() const {
    const auto ticked = [this](TestRow row) {
        const QTreeWidgetItem* item = form_.lv1->topLevelItem(row);
        // A row that does not exist, such as the stacker's on a validator without one, counts as
        // not ticked.
        return item != nullptr && item->checkState(0) == Qt::Checked;
    };
    return {ticked(kPositionRow), ticked(kLensRow), ticked(kStackerRow),
            form_.chkContinue->isChecked()};
}

// The one place that assigns allowed_, so the controls cannot fall out of step with it.
void frmAutoTests::allow(Allowed allowed) {
    allowed_ = allowed;
    update_commands();
}

void frmAutoTests::update_commands() {
    const TestChoice chosen = choice();
    const int ticked = int{chosen.position} + int{chosen.lens} + int{chosen.stacker};
    const bool ready = allowed_ == Allowed::Everything;
    form_.lv1->setEnabled(ready);
    form_.bttnRun->setEnabled(ready && ticked > 0);
    // Going on after a failure has a meaning only if at least two tests are ticked.
    form_.chkContinue->setEnabled(ready && ticked > 1);
    form_.bttnInit->setEnabled(allowed_ != Allowed::Nothing);
}

void frmAutoTests::clear_progress() {
    form_.List2->clear();
}

void frmAutoTests::add_progress(const QStringList& lines) {
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(line, form_.List2);
        if (line.isEmpty()) {
            // An empty line serves as a gap a third of a line high, 5 pixels for a font height of
            // 15.
            item->setSizeHint({0, fontMetrics().height() / 3});
        }
    }
    form_.List2->scrollToBottom();
}

void frmAutoTests::add_details(const QStringList& lines) {
    form_.List1->appendPlainText(lines.join('\n'));
}

void frmAutoTests::show_status(const QString& text, bool urgent) {
    // A fresh palette sets no colours, so a text that is not urgent returns to the inherited ones
    // and no earlier red remains.
    QPalette colours;
    if (urgent) {
        colours.setColor(QPalette::WindowText, legible(kFailColour));
    }
    QFont letters = font();
    letters.setBold(urgent);
    form_.Text1->setPalette(colours);
    form_.Text1->setFont(letters);
    form_.Text1->setText(text);
}

void frmAutoTests::show_link_state(const QString& reply, const QString& problem) {
    form_.reply_panel->setText(reply);
    form_.problem_panel->setText(problem);
}

}  // namespace tessmark::diagnostics
