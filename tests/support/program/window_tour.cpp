/*
 * Brings up the program's windows in many states and hands each state to a check that the caller
 * supplies. A test takes an entry of stops() and passes it to visit(), which starts the program
 * beside the entry's validator and runs the entry's function. That function opens windows through
 * the helpers of Stops and calls look_at() whenever a state is ready. look_at() lets the layouts
 * settle, names the state and calls the check, once for the window as it stands and once more for
 * each other visible tab.
 */
#include "support/program/window_tour.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTreeWidget>

#include "gxphost/ui/interface_window.h"
#include "notecheck/ui/address_warning_window.h"
#include "simulator/samples/samples.h"
#include "widgets/pickers.h"
#include "widgets/progress_window.h"

namespace tessmark::test {

using sim::Model;

/// The stops of the tour. Each leaves the windows that it opened as they are, for the program's
/// end to close.
struct Stops {
    using Tour = WindowTour;

    /// Opens the window of a command, with the sample file `file` chosen when it asks for one.
    static QWidget* open(Tour& tour, const QString& command, const QString& name,
                         const QString& file = {}) {
        // The files and the scripted choice must be in place before the command is triggered,
        // because the command itself may ask for a file.
        sim::write_files(tour.sandbox.places().documents.toStdString(), sim::samples::all());
        tour.prompts.paths = {tour.sandbox.file(file)};
        tour.trigger(command);
        QWidget* shown = tour.window(name);
        // The window can be open while an activity still holds the port. Waiting for its end keeps
        // a half-filled window from being looked at.
        EXPECT_TRUE(tour.becomes_idle());
        tour.look_at(shown);
        return shown;
    }

    /// Looks at the modal window that `action` opens, and then closes it with `button`.
    static void look_at_modal(Tour& tour, const QString& name, const QString& button,
                              const std::function<void()>& action) {
        // Set up before the action runs, because a modal window keeps the action from returning
        // until it is closed. The watch does its work meanwhile: it looks at the window and
        // presses the button, which lets the action go on.
        const when shown([&] { return open_window(name) != nullptr; },
                         [&] {
                             tour.look_at(open_window(name));
                             click(open_window(name), button);
                         });
        action();
    }

    /// Opens the diagnostics window and has it identify the validator.
    static QWidget* diagnostics(Tour& tour) {
        tour.trigger("mnuDiagnostics");
        QWidget* list = tour.window("frmDiagnostics");
        click(list, "bttnEnable");
        tour.look_at(list);
        return list;
    }

    /// Opens the test on that row of the diagnostics list.
    static QWidget* open_test(Tour& tour, int row, const QString& name) {
        // The row is a position in the list as the validator's model fills it, so a change to the
        // order of the list changes which test opens here.
        auto* tests = find<QTreeWidget>(tour.window("frmDiagnostics"), "lv1");
        double_click_item(tests->topLevelItem(row));
        return tour.window(name);
    }

    /// Closes a test and waits for the diagnostics window to return.
    static void close_test(Tour& tour, QWidget* test, const QString& name) {
        tour.press_close_box(test);
        // Both waits are needed before the next test: the old window must be gone, and the list
        // must be visible again to take a double click.
        EXPECT_TRUE(tour.closes(name));
        EXPECT_TRUE(eventually([&] { return tour.window("frmDiagnostics")->isVisible(); }));
    }

    // Takes the tests of the list in order, rows 0 to 3, and row 4 for a ZR3 alone. A fault is set
    // before the run that is meant to show it, so that the windows are also seen with failed
    // results, which may need more room than good ones.
    static void older_diagnostics(Tour& tour) {
        const bool zr3 = tour.device().state().hardware.model == Model::ZR3;
        diagnostics(tour);
        QWidget* motors = open_test(tour, 0, "frmMotors");
        tour.look_at(motors);
        close_test(tour, motors, "frmMotors");

        tour.device().command("faulty x3-red");
        QWidget* lenses = open_test(tour, 1, "frmSensors");
        tour.look_at(lenses);
        click(lenses, "bttnTest");
        tour.look_at(lenses, "failed");
        click(lenses, "bttnExit");
        EXPECT_TRUE(tour.closes("frmSensors"));

        // The two kinds of model name this sensor differently, so the command depends on the
        // model.
        tour.device().command(zr3 ? "faulty rear" : "faulty rear2");
        QWidget* positions = open_test(tour, 2, "frmTestPositon");
        click(positions, "bttnRun");
        tour.look_at(positions, "failed");
        close_test(tour, positions, "frmTestPositon");

        QWidget* calibration = open_test(tour, 3, "frmCalibration");
        tour.device().command("faulty x4t-ir");
        // The answer is queued before the click, since the question comes up while the click is
        // being handled.
        tour.prompts.answers = {Answer::Yes};
        click(calibration, "bttnReinitialise");
        // There is no wait here: the button has to be enabled by the time the click returns.
        EXPECT_TRUE(find(calibration, "bttnExport")->isEnabled());
        tour.look_at(calibration, "results");
        close_test(tour, calibration, "frmCalibration");
        if (zr3) {
            tour.look_at(open_test(tour, 4, "frmRearFlap"));
        }
    }

    static void automatic_diagnostics(Tour& tour) {
        QWidget* list = diagnostics(tour);
        double_click_item(find<QTreeWidget>(list, "lv1")->topLevelItem(0));
        QWidget* tests = tour.window("frmAutoTests");
        // The window opens before its tests can be run, so the first look waits for the button.
        EXPECT_TRUE(eventually([&] { return find(tests, "bttnRun")->isEnabled(); }));
        tour.look_at(tests);

        // Set only after the first look, so that the window is seen once before any run and once
        // after a run with a fault.
        tour.device().command("faulty x4-uv-through");
        click(tests, "bttnRun");
        tour.look_at(tests, "run");
        tour.look_at(tour.window("frmDiagResults"), "failed");

        tour.prompts.answers = {Answer::Yes};
        click(tests, "bttnInit");
        QWidget* banner = tour.window("frmCalibrationResults");
        tour.look_at(banner);
        // The button is not shown in every case, and the wide form is looked at only where the
        // window offers it.
        if (find(banner, "cmdexpand")->isVisible()) {
            click(banner, "cmdexpand");
            tour.look_at(banner, "wide");
        }
    }

    static void option_editor(Tour& tour) {
        tour.trigger("mnuSetCurOptions");
        QWidget* editor = tour.window("frmValOptions");
        EXPECT_TRUE(eventually([&] { return find(editor, "bttnOK")->isEnabled(); }));
        tour.look_at(editor);
        // Not every validator's editor has this button, so the search may give null, and the rest
        // is then skipped.
        auto* pulse = editor->findChild<QAbstractButton*>("bttnSetNonQuenbyPulse");
        if (pulse != nullptr) {
            // A widget on a hidden page counts as not visible. Without this step, the test below
            // would skip a button that merely lies on another tab.
            reveal(pulse);
        }
        if (pulse != nullptr && pulse->isVisible() && pulse->isEnabled()) {
            click(editor, "bttnSetNonQuenbyPulse");
            tour.look_at(tour.window("frmNonQuenbyPulseSet"));
        }
    }

    static void settings_editor(Tour& tour, const QString& command) {
        tour.trigger(command);
        QWidget* editor = tour.window("frmZTSettings");
        EXPECT_TRUE(tour.becomes_idle());
        tour.look_at(editor);
        // Each interface that the device offers shows options of its own.
        auto* interfaces = find<QTreeWidget>(editor, "lvIFList");
        // An interface that is already checked was seen in the look above. Each of the others is
        // checked in turn, so that its options appear and get a look of their own.
        for (int row = 0; row < interfaces->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = interfaces->topLevelItem(row);
            if (item->checkState(0) != Qt::Checked) {
                reveal(interfaces);
                item->setCheckState(0, Qt::Checked);
                if (find(editor, "chkCC2Custom")->isVisible()) {
                    set_checked(editor, "chkCC2Custom", true);
                }
                // The label is the row's text up to the first space, so a row "MDB bus" would give
                // "MDB".
                tour.look_at(editor, item->text(0).section(' ', 0, 0));
            }
        }
    }

    /// Counts a note, and then holds one in escrow.
    static void cctalk(Tour& tour) {
        tour.secrets().set_text(secret::kCcTalkCode, "123456");
        // The waiting window is up only for a while during the opening below, so the watch has to
        // exist before that begins. Looked for afterwards, it would be gone.
        const when searching([] { return open_window("frmcctWait") != nullptr; },
                             [&] { tour.look_at(open_window("frmcctWait")); });
        QWidget* tool = open(tour, "mnuccTalk", "frmccTalk");
        find<QAbstractButton>(tool, "optPollInt(0)")->click();
        click(tool, "bttnRun");
        tour.device().command("insert 3");
        // A row of totals with "|20" in it shows that the first note has been counted. Escrow is
        // switched on only then, so that it holds the second note and not the first.
        EXPECT_TRUE(eventually([&] { return !rows_of(tool, "lvlTotals").filter("|20").empty(); }));
        set_checked(tool, "chkEscrow", true);
        tour.device().command("insert 5");
        // The button appears once a note is held, which is the state to look at. Stopping comes
        // after the look.
        EXPECT_TRUE(eventually([&] { return find(tool, "bttnAcceptNote")->isVisible(); }));
        tour.look_at(tool, "escrow");
        click(tool, "bttnStop");
        // The stop takes effect with a delay. The program's end closes this window, so the stop
        // waits until the tool can be closed.
        EXPECT_TRUE(eventually([&] { return find(tool, "bttnclose")->isEnabled(); }));
    }

    /// Programs a ZR5 whose answers the `before` commands change before the download and the
    /// `after` commands during its restart, and looks at the result.
    static TourStop programming_result(const char* name, std::vector<const char*> before,
                                       std::vector<const char*> after) {
        // The function runs long after this one has returned, so it captures copies of both lists.
        return {name, {.model = Model::ZR5}, [=](Tour& tour) {
                    QWidget* shown = open(tour, "Firmware", "frmDownload", "ZR5.zr5");
                    // These commands follow the opening of the window, so that it still opens on a
                    // validator that answers as usual.
                    for (const char* command : before) {
                        tour.device().command(command);
                    }
                    // Acts once the window says that it waits for the restart. In
                    // "unread_serial_before", the refusal holds through the download, and the
                    // restart then clears it and brings the serial number 999.
                    const when restarting(
                        [&] {
                            // Compares with the program's own text for the stage, so that it works
                            // in any language the tour runs in.
                            return text_of(shown, "lblStage") == GetString(Text::WaitingForRestart);
                        },
                        [&] {
                            for (const char* command : after) {
                                tour.device().command(command);
                            }
                        });
                    click(shown, "bttnProgram");
                    EXPECT_TRUE(tour.becomes_idle());
                    tour.look_at(shown, "result");
                }};
    }

    static void pickers(Tour& tour) {
        tour.look_at(tour.main_window(), "main");
        // Both dialogs are shown without a loop of their own, so the look can follow at once in
        // this function. They are closed before they go out of scope.
        frmSetDir folders(tour.sandbox.file("file"), tour.main_window());
        folders.show();
        tour.look_at(&folders);
        folders.close();
        frmZR60select files({"ZR60.zr5", "ZR60-2.zr5"}, tour.main_window());
        files.show();
        tour.look_at(&files);
        files.close();
        tour.look_at(WorkWindow::open<frmLoad>(tour.session(), tour.workspace()));
        tour.look_at(WorkWindow::open<frmInterface>(tour.session(), tour.workspace()));
        tour.look_at(WorkWindow::open<frmGXPAddNote>(tour.session(), tour.workspace()));
    }

    static void browser(Tour& tour) {
#ifdef TESSMARK_SANITIZED
        GTEST_SKIP() << "the web engine brings an allocator of its own";
#endif
        // The web engine reads its flags when it starts, so they have to be set before the browser
        // window opens.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --no-proxy-server");
        tour.settings().set_text(setting::kWebSite, "http://127.0.0.1:9");
        // The tour has already started the program, so it is run again to start with the new web
        // site and arguments. The settings outlast the exit, because the fixture keeps them apart
        // from the session.
        tour.exit();
        tour.start({"-c", QString::number(WindowTour::kPort)});
        tour.trigger("mnuFilesInternet");
        QWidget* browser = tour.window("frmBrowser");
        // Taken before the first look, so that a change made during that look is noticed too.
        const QString loading = browser->windowTitle();
        tour.look_at(browser, "loading");
        // A page that failed before the first look changes its title no more.
        (void)eventually([&] { return browser->windowTitle() != loading; }, 10s);
        tour.look_at(browser);
    }

    // Each entry holds a name, the validator's options and the function to run. The name also
    // becomes part of a test's name, so it must be unique and keep to letters, digits and
    // underscores, as GoogleTest requires.
    static std::vector<TourStop> all() {
        const auto opens = [](const char* command, const char* name, const char* file = "") {
            return [=](Tour& tour) { open(tour, command, name, file); };
        };
        return {
            {"main", {}, pickers},
            {"about",
             {},
             [](Tour& tour) {
                 look_at_modal(tour, "frmAbout", "bttnOK", [&] { tour.trigger("mnuAbout"); });
             }},
            {"help", {}, opens("mnuHelpContents", "HelpWindow")},
            {"browser", {}, browser},
            {"currency_zr4",
             {.model = Model::ZR4},
             [](Tour& tour) {
                 // The window of channels is looked at before programming, and the result after
                 // it, since both belong to the same window.
                 QWidget* shown = open(tour, "mnuOpenDownload", "frmCurrDown", "ZR4.cr3");
                 look_at_modal(tour, "frmDownSet", "bttnCancel",
                               [&] { click(shown, "bttnChannels"); });
                 click(shown, "bttnProgram");
                 EXPECT_TRUE(tour.becomes_idle());
                 tour.look_at(shown, "done");
             }},
            {"currency_zr5", {.model = Model::ZR5}, opens("Currency", "frmCurrDown", "ZR5.cr5")},
            {"firmware_zr4",
             {.model = Model::ZR4},
             opens("mnuOpenFirmware", "frmDownload", "ZR4.zr4")},
            {"firmware_zr5", {.model = Model::ZR5}, opens("Firmware", "frmDownload", "ZR5.zr5")},
            // The longest results: a doubt of the validator's identity with its report, and a
            // recovery that leaves the software error.
            programming_result("unread_serial_before", {"fault refusal on 0c"},
                               {"fault clear", "serial 999"}),
            programming_result("unread_serial_recovery",
                               {"software-error on", "fault refusal on 0c"},
                               {"fault clear", "serial 999", "software-error on"}),
            programming_result("unread_serial_after", {}, {"serial 999", "fault refusal on 0c"}),
            programming_result("failed_recovery", {"software-error on"}, {"software-error on"}),
            {"zt_dataset",
             {.model = Model::ZT60},
             opens("mnuDownloadZTDataset", "frmDownload", "ZT60.zt1")},
            {"zt_file",
             {.model = Model::ZT60},
             opens("mnuModifyZTDataset", "frmZTOptions", "ZT60.zt1")},
            {"upload", {.model = Model::ZR5}, opens("mnuCurrencyUpload", "frmUpload")},
            {"bulk",
             {.model = Model::ZR5},
             [](Tour& tour) {
                 // Emits the signal itself, because trigger() throws for a command that is
                 // disabled.
                 Q_EMIT find<QAction>(tour.main_window(), "mnuBulkDownload")->triggered();
                 tour.look_at(tour.window("frmBulkDownload"));
             }},
            {"note_check", {.model = Model::ZR5}, opens("Check", "frmCheckNotes")},
            {"cctalk", {.model = Model::CcTalk}, cctalk},
            {"options",
             {.model = Model::ZR5},
             [](Tour& tour) {
                 // Two adapters, so that the window asks which.
                 qputenv("TESSMARK_PORTS", qgetenv("TESSMARK_PORTS") + ",5=/b:kb7,6=/c:zt");
                 QWidget* options = open(tour, "mnuOptions", "frmOptions");
                 look_at_modal(tour, "frmUSB", "bttnCancel",
                               [&] { find<QAbstractButton>(options, "optUSB")->click(); });
             }},
            {"egxp", {.model = Model::ZT120}, opens("mnueGXPOptions", "frmeGXPOptions")},
            {"options_zr4", {.model = Model::ZR4}, option_editor},
            {"options_zr4_quenby", {.model = Model::ZR4, .interface = "QNB"}, option_editor},
            {"options_zr5", {.model = Model::ZR5}, option_editor},
            {"options_zr5_cctalk", {.model = Model::ZR5, .interface = "CCT"}, option_editor},
            {"options_zr5_mdb", {.model = Model::ZR5, .interface = "MDB"}, option_editor},
            {"mag_head", {.model = Model::ZR4}, opens("mnuMagHead", "frmSetBD")},
            {"settings_zt30",
             {.model = Model::ZT30},
             [](Tour& tour) { settings_editor(tour, "ValOptions"); }},
            {"settings_zt60",
             {.model = Model::ZT60},
             [](Tour& tour) { settings_editor(tour, "mnuSetCurOptions"); }},
            {"settings_zr61",
             {.model = Model::ZR61},
             [](Tour& tour) { settings_editor(tour, "mnuSetCurOptions"); }},
            {"settings_zr800",
             {.model = Model::ZR800},
             [](Tour& tour) { settings_editor(tour, "mnuSetCurOptions"); }},
            {"bezel",
             {.model = Model::ZR800},
             [](Tour& tour) {
                 tour.trigger("mnuZR800Bezel");
                 QWidget* bezel = tour.window("frmBezel");
                 EXPECT_TRUE(eventually([&] { return find(bezel, "picColour")->isVisible(); }));
                 tour.look_at(bezel);
             }},
            {"diagnostics_zr3", {.model = Model::ZR3}, older_diagnostics},
            {"diagnostics_zr4", {.model = Model::ZR4}, older_diagnostics},
            {"diagnostics_zr5", {.model = Model::ZR5}, automatic_diagnostics},
            {"diagnostics_zr60",
             {.model = Model::ZR60, .unit_code = sim::kSyncSensorUnit},
             automatic_diagnostics},
        };
    }
};

const std::vector<TourStop>& WindowTour::stops() {
    // Built at the first call and kept until the process ends, so the reference stays valid for
    // every test.
    static const std::vector<TourStop> all = Stops::all();
    return all;
}

void WindowTour::visit(const TourStop& stop, const WindowCheck& check) {
    // The check and the name are stored before the program starts, because look_at() uses both for
    // every state.
    check_ = check;
    stop_ = stop.name;
    start_with(stop.validator);
    stop.visit(*this);
}

namespace {

/// Lets the layouts catch up with what was shown, hidden or resized: each level of a window passes
/// its change on to the next in an event of its own, which a busy machine may not yet have sent.
void settle() {
    constexpr int kDeepestNesting = 24;
    pause_for(20ms);
    // One round delivers the requests posted so far, and handling them can post those of the next
    // level. A window nested 3 deep needs about 3 rounds, and those left over find nothing to
    // send.
    for (int level = 0; level < kDeepestNesting; ++level) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

}  // namespace

// Names are joined with hyphens. In the stop "options", the window "frmOptions" gives
// "options-frmOptions", the label "failed" would add "-failed", and the page at index 2 of a tab
// widget "tabs" would then add "-tabs-2".
void WindowTour::look_at(QWidget* window, const QString& label) {
    settle();
    QString state = stop_ + '-' + window->objectName();
    if (!label.isEmpty()) {
        state += '-' + label;
    }
    check_(window, state);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        // A tab widget may itself lie on a page that is not in front, where its pages could not be
        // seen.
        reveal(tabs);
        const int current = tabs->currentIndex();
        for (int index = 0; index < tabs->count() && tabs->isVisible(); ++index) {
            // The current page was part of the first check, and hidden tabs are not open to a
            // user.
            if (index != current && tabs->isTabVisible(index)) {
                tabs->setCurrentIndex(index);
                settle();
                check_(window, QString("%1-%2-%3").arg(state, tabs->objectName()).arg(index));
            }
        }
        // Puts back the page that was in front, so that the stop's next clicks find the window as
        // it left it.
        tabs->setCurrentIndex(current);
    }
}

std::string stop_name(const testing::TestParamInfo<TourStop>& info) {
    return info.param.name;
}

}  // namespace tessmark::test
