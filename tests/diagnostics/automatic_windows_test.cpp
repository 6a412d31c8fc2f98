#include <QFile>
#include <QListWidget>

#include "diagnostics/automatic/calibration_parts.h"
#include "diagnostics/sensor_names.h"
#include "diagnostics/ui/automatic/auto_tests_window.h"
#include "diagnostics/ui/automatic/diagrams.h"
#include "diagnostics_fixture.h"
#include "simulator/diagnostics/newer_diagnostics.h"

namespace tessmark::test {
namespace {

using namespace diagnostics;
using sim::FaultKind;
using sim::Model;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Program = sim::NewerDiagnostics;

const sim::Options kZr5{.model = Model::ZR5};
const sim::Options kZr5Sync{.model = Model::ZR5, .unit_code = sim::kSyncSensorUnit};
const sim::Options kZr60{.model = Model::ZR60};
const sim::Options kZr60Sync{.model = Model::ZR60, .unit_code = sim::kSyncSensorUnit};

class Automatic : public DiagnosticsTest {
protected:
    /// Opens the window without the diagnostics window, and waits for its check and its download.
    void open_directly(const TimeLimits& limits = {}) {
        tests = WorkWindow::open<frmAutoTests>(TestContext{session(), workspace(), [] {}}, limits);
        pause_for(1ms);
        ASSERT_TRUE(becomes_idle());
    }

    template <class Query>
    auto ask(Query query) {
        return device().with<Program>([&](auto& program) { return std::invoke(query, program); });
    }

    QStringList progress() {
        QStringList lines;
        for (const auto* item :
             find<QListWidget>(tests, "List2")->findItems("", Qt::MatchContains)) {
            lines << item->text();
        }
        return lines;
    }

    QStringList results() { return rows_of(window("frmDiagResults"), "lvRes"); }

    /// The results with that verdict.
    QStringList results_with(Text verdict) {
        QStringList rows = results();
        rows.removeIf([&](const QString& row) { return !row.endsWith('|' + GetString(verdict)); });
        return rows;
    }

    /// The elements of both diagrams that have that verdict.
    std::vector<Element> lit(Verdict wanted) {
        std::vector<Element> elements;
        for (const char* picture : {"Picture1", "Picture2"}) {
            for (const auto& [element, verdict] :
                 find<Diagram>(window("frmDiagResults"), picture)->lamps()) {
                if (verdict == wanted) {
                    elements.push_back(element);
                }
            }
        }
        return elements;
    }

    void tick(int row, bool ticked) {
        find<QTreeWidget>(tests, "lv1")
            ->topLevelItem(row)
            ->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }

    void replace_program_file(const QString& name, const std::function<void(Bytes&)>& change) {
        Bytes file = read_file(sandbox.program_file(name));
        change(file);
        write_file_atomically(sandbox.program_file(name), file);
    }

    void expect_nothing_allowed() {
        EXPECT_FALSE(enabled(tests, "bttnRun"));
        EXPECT_FALSE(enabled(tests, "bttnInit"));
    }

    QPointer<QWidget> tests;
};

class EachLayout : public Automatic, public testing::WithParamInterface<sim::Options> {
protected:
    bool has_stacker() const { return GetParam().model == Model::ZR5; }
    bool is_sync() const { return GetParam().unit_code != 0; }
    QString name() const {
        return QString(has_stacker() ? "zr5" : "zr60") + (is_sync() ? "s" : "");
    }
};

INSTANTIATE_TEST_SUITE_P(Newer, EachLayout, testing::Values(kZr5, kZr5Sync, kZr60, kZr60Sync));

TEST_P(EachLayout, AHealthyValidatorPasses) {
    QWidget* list = identify(GetParam());
    EXPECT_THAT(rows_of(list, "lv1"), ElementsAre(GetString(Text::DiagnosticsTitle)));
    tests = open_test(0, "frmAutoTests");
    ASSERT_TRUE(eventually([&] { return enabled(tests, "bttnRun"); }));
    EXPECT_FALSE(enabled(list, "bttnEnable"));
    EXPECT_THAT(progress(), Contains("4210773"));
    EXPECT_THAT(rows_of(tests, "lv1"), SizeIs(has_stacker() ? 3 : 2));
    EXPECT_EQ(rows_of(tests, "lv2").value(1),
              GetString(Text::SensorRedReflected).arg("X1") +
                  (is_sync() ? "|181|179|61|62|62|11|13|-|-" : "|181|179|61|62|101|102|21|-|-"));

    click(tests, "bttnRun");
    screenshot(tests, "auto-" + name());
    screenshot(window("frmDiagResults"), "passed-" + name());
    EXPECT_THAT(results(), SizeIs(has_stacker() ? 23 : 20));
    EXPECT_EQ(results_with(Text::ResultOk), results());
    EXPECT_THAT(lit(Verdict::Pass), SizeIs(has_stacker() ? 19 : 16));
    EXPECT_EQ(ask(&Program::commands), has_stacker() ? (Bytes{5, 6, 7, 5}) : (Bytes{5, 6}));

    click(tests, "bttnExit");
    ASSERT_TRUE(eventually([&] { return enabled(list, "bttnEnable"); }));
    EXPECT_FALSE(ask(&Program::program_runs));
    EXPECT_TRUE(closes("frmDiagResults"));
    EXPECT_THAT(prompts.said(), IsEmpty());
}

TEST_P(EachLayout, EachFaultyPartFailsItsOwnRowAndLamp) {
    struct Case {
        const char* part;
        QString row;
        Element lamp;
    };
    start_with(GetParam());
    open_directly();
    std::vector<Case> cases{
        {"x4-uv-through", GetString(Text::SensorUvThrough).arg("X4"), Element::X4Ultraviolet},
        {"front-right", GetString(Text::SensorFrontRight), Element::FrontRight}};
    cases.push_back(
        has_stacker()
            ? Case{"stacker-home", GetString(Text::SensorStackerHome), Element::StackerHome}
            : Case{"drive-reverse", GetString(Text::ReverseDriveSlots), Element::ReverseSlots});
    if (is_sync()) {
        cases.push_back(has_stacker()
                            ? Case{"x1-red-through", GetString(Text::SensorRedThrough).arg("X1"),
                                   Element::X1Red}
                            : Case{"x3-red-through", GetString(Text::SensorRedThrough).arg("X3"),
                                   Element::X3Red});
    }
    for (const Case& faulty : cases) {
        device().command("faulty none");
        device().command(std::string("faulty ") + faulty.part);
        click(tests, "bttnRun");
        screenshot(window("frmDiagResults"), name() + '-' + faulty.part);
        EXPECT_THAT(results_with(Text::ResultFail),
                    ElementsAre(faulty.row + ('|' + GetString(Text::ResultFail))));
        EXPECT_THAT(lit(Verdict::Fail), ElementsAre(faulty.lamp));
    }
    // After the failed position test, the paper went in by hand.
    EXPECT_TRUE(prompts.has_said(Text::PlacePaperOverLens));
    EXPECT_TRUE(prompts.has_said(Text::RemoveTestPaper));
}

TEST_P(EachLayout, ReinitialisationShowsItsBannerAndExports) {
    start_with(GetParam());
    open_directly();
    prompts.answers = {Answer::Yes};
    click(tests, "bttnInit");
    QWidget* banner = window("frmCalibrationResults");
    screenshot(banner, "banner-" + name());
    EXPECT_EQ(text_of(banner, "lblPassFail"), GetString(Text::CalibrationPass));
    EXPECT_EQ(ask(&sim::TestRig::calibrations), 1);
    EXPECT_TRUE(ask(&Program::program_runs) && enabled(tests, "bttnRun"));
    EXPECT_FALSE(visible(banner, "lv2"));
    ASSERT_EQ(visible(banner, "bttnExportAsCSV"), !is_sync());
    if (!is_sync()) {
        click(banner, "cmdexpand");
        screenshot(banner, "banner-wide");
        EXPECT_TRUE(visible(banner, "lv2"));
        prompts.paths = {sandbox.file("values.csv")};
        click(banner, "bttnExportAsCSV");
        const Bytes file = read_file(sandbox.file("values.csv"));
        const std::string csv(file.begin(), file.end());
        EXPECT_THAT(csv,
                    testing::StartsWith(GetString(Text::SensorIrReflected).arg("X1").toStdString() +
                                        ",180,178,60,61,100,101,20,-,-,\r\n"));
        EXPECT_THAT(csv, testing::HasSubstr("\n" + GetString(Text::SensorStart).toStdString() +
                                            ",-,-,74,75,128,129,34,214,154,\r\n"));
        EXPECT_THAT(csv, testing::ContainsRegex(("\n(" + GetString(Text::SensorRearFlag) + '|' +
                                                 GetString(Text::RearFlap) + "),-,-,-,-,-,-,-,\r\n")
                                                    .toStdString()));
    }
}

TEST_F(Automatic, ASensorAtItsLimitFailsTheReinitialisation) {
    start_with(kZr60);
    open_directly();
    device().command("faulty start");
    prompts.answers = {Answer::Yes};
    click(tests, "bttnInit");
    EXPECT_EQ(text_of(window("frmCalibrationResults"), "lblPassFail"),
              GetString(Text::CalibrationFail));
}

TEST_F(Automatic, AnEarlierBannerIsWithdrawnWhenTheNextCheckFails) {
    start_with(kZr60);
    open_directly();
    prompts.answers = {Answer::Yes, Answer::Yes};
    click(tests, "bttnInit");
    device().add_fault(
        {.kind = FaultKind::ShortReply, .command = {0x30, 0x05, 0x15, 0x01, 0x40}, .length = 128});
    click(tests, "bttnInit");
    EXPECT_TRUE(prompts.has_said(Text::NoResponseToCalData));
    EXPECT_EQ(text_of(window("frmCalibrationResults"), "lblPassFail"),
              GetString(Text::ResultNoTest));
    EXPECT_THAT(rows_of(tests, "lv2"), IsEmpty());
    expect_nothing_allowed();
}

TEST_F(Automatic, ARetryAfterAFailedStartBeginsWhereTheValidatorIs) {
    start_with(kZr60);
    open_directly();
    device().add_fault({.kind = FaultKind::Refusal, .command = {0x30, 0x05, 0x0F}, .times = 1});
    prompts.answers = {Answer::Yes};
    click(tests, "bttnInit");
    EXPECT_TRUE(prompts.has_said(Text::InitialiseCommandError));
    ASSERT_TRUE(enabled(tests, "bttnInit"));
    EXPECT_FALSE(ask(&Program::program_runs));

    prompts.messages.clear();
    prompts.answers = {Answer::Yes};
    click(tests, "bttnInit");
    EXPECT_FALSE(prompts.has_said(Text::UnableToResetValidator));
    EXPECT_EQ(text_of(window("frmCalibrationResults"), "lblPassFail"),
              GetString(Text::CalibrationPass));
    EXPECT_EQ(ask(&sim::TestRig::calibrations), 1);
    EXPECT_TRUE(ask(&Program::program_runs) && enabled(tests, "bttnRun"));
}

TEST_F(Automatic, ACalibrationThatNeverEndsGivesNoBanner) {
    start_with(kZr60);
    open_directly({.calibration = 500ms});
    device().command("paper off");
    prompts.answers = {Answer::Yes};
    click(tests, "bttnInit");
    EXPECT_TRUE(prompts.has_said(Text::CalibrationTimedOut));
    EXPECT_EQ(open_window("frmCalibrationResults"), nullptr);
}

TEST_F(Automatic, FirmwareThatCannotReportItsCalibrationIsNotJudgedOnTheOldOne) {
    start_with({.model = Model::ZR60, .firmware_version = 105});
    open_directly();
    prompts.answers = {Answer::Yes, Answer::Yes};
    click(tests, "bttnInit");
    EXPECT_TRUE(prompts.has_said(Text::ConfirmGreenLed));
    EXPECT_EQ(text_of(window("frmCalibrationResults"), "lblPassFail"),
              GetString(Text::CalibrationPass));

    device().command("paper off");
    click(tests, "bttnInit");
    EXPECT_TRUE(prompts.has_said(Text::CalibrationTimedOut));
    EXPECT_EQ(text_of(window("frmCalibrationResults"), "lblPassFail"),
              GetString(Text::ResultNoTest));
}

TEST_F(Automatic, APortThatWillNotOpenPassesNothing) {
    start_with(kZr60);
    open_directly();
    click(tests, "bttnRun");
    device().unplug();
    click(tests, "bttnRun");
    EXPECT_THAT(results(), SizeIs(7));
    EXPECT_EQ(results_with(Text::ResultNoTest), results());
    click(tests, "bttnExit");
    ASSERT_TRUE(closes("frmAutoTests"));

    open_directly();
    EXPECT_TRUE(prompts.has_said(Text::UploadErrorOpeningPort));
    expect_nothing_allowed();
}

TEST_F(Automatic, TheCalibrationPartsAndTheReceiveEventAreUnderstood) {
    start_with(kZr5Sync);
    SensorLayout layout = InitCalDataZR5Sync();
    GetCalValues(session(), layout);
    EXPECT_EQ(layout.SensorTable[14].Clear, 187);
    EXPECT_EQ(layout.SensorTable[15].Detect, 68);
    device().add_fault({.kind = FaultKind::Refusal, .command = {0x30, 0x05, 0x0C, 0x01}});
    EXPECT_FALSE(GetCalParts(session()));
    EXPECT_THAT(prompts.said(), ElementsAre(GetString(Text::NonOkCalibrationData)));

    open_directly();
    int replies = 0;
    // Only the first byte of an event counts, and an empty one stands for 0.
    for (const Bytes& event : {Bytes{0x50, 0x07}, Bytes{}, Bytes{0x10}, Bytes{0x40}}) {
        dynamic_cast<frmAutoTests&>(*tests).MSComm1_OnComm(event, [&] { ++replies; });
    }
    EXPECT_EQ(replies, 1);
}

struct Mishap {
    Program::Command test;
    sim::Fault fault;
    /// The rows of the tests before it.
    int measured;
};

class SecondRun : public Automatic, public testing::WithParamInterface<Mishap> {};

INSTANTIATE_TEST_SUITE_P(
    Spoiled, SecondRun,
    testing::Values(
        Mishap{Program::kPositionTest, {.kind = FaultKind::BadCrc}, 0},
        Mishap{Program::kPositionTest, {.kind = FaultKind::Silence}, 0},
        Mishap{Program::kPositionTest, {.kind = FaultKind::Refusal, .reply = Bytes(45, 0x20)}, 0},
        Mishap{Program::kLensTest, {.kind = FaultKind::BadCrc}, 6},
        Mishap{Program::kLensTest, {.kind = FaultKind::ShortReply, .length = 60}, 6},
        Mishap{Program::kLensTest, {.kind = FaultKind::Refusal, .reply = Bytes(99, 0x20)}, 6},
        Mishap{Program::kStackerTest, {.kind = FaultKind::BadCrc}, 19},
        Mishap{Program::kStackerTest, {.kind = FaultKind::Refusal, .reply = {0x20, 3, 3, 3}}, 19},
        Mishap{Program::kStackerTest, {.kind = FaultKind::Refusal, .reply = {0x20, 0x70}}, 19}));

TEST_P(SecondRun, ShowsNoOkForWhatItDidNotMeasure) {
    start_with(kZr5);
    open_directly({.stacker_test = 5s});
    click(tests, "bttnRun");
    ASSERT_THAT(results_with(Text::ResultOk), SizeIs(23));

    sim::Fault fault = GetParam().fault;
    fault.command = Program::results_of(GetParam().test);
    device().add_fault(fault);
    const when meanwhile([&] { return !enabled(tests, "bttnRun"); },
                         [&] { EXPECT_THAT(results(), IsEmpty()); });
    click(tests, "bttnRun");
    screenshot(window("frmDiagResults"), QString("unmeasured-%1").arg(GetParam().measured));
    EXPECT_THAT(results_with(Text::ResultOk), SizeIs(GetParam().measured));
    EXPECT_THAT(results_with(Text::ResultNoTest), testing::Not(IsEmpty()));
    EXPECT_THAT(lit(Verdict::Pass), SizeIs(std::min(GetParam().measured, 15)));
    EXPECT_THAT(progress().filter(GetString(Text::TestNotCompleted)), SizeIs(1));
    EXPECT_TRUE(enabled(tests, "bttnRun"));
}

TEST_F(Automatic, TheTicksDecideWhatRuns) {
    start_with(kZr5Sync, {"-d"});
    open_directly();
    device().command("faulty drive-forward");
    set_checked(tests, "chkContinue", false);
    click(tests, "bttnRun");
    EXPECT_EQ(ask(&Program::commands), Bytes{5});
    EXPECT_THAT(results(), SizeIs(6));

    for (const int row : {0, 1, 2}) {
        tick(row, false);
    }
    EXPECT_FALSE(enabled(tests, "bttnRun"));
    tick(1, true);
    EXPECT_FALSE(enabled(tests, "chkContinue"));
    // The lens test outlasts three failed polls.
    device().add_fault({.kind = FaultKind::BadCrc,
                        .command = Program::results_of(Program::kLensTest),
                        .times = 3});
    click(tests, "bttnRun");
    EXPECT_THAT(results_with(Text::ResultOk), SizeIs(12));
    EXPECT_EQ(results().last(), GetString(Text::RearFlap) + '|' + GetString(Text::ResultNoTest));
    const QString log = read_text(sandbox.program_file("auto_tests.log"));
    EXPECT_TRUE(log.contains(":   0     21     181     61     1  X1 Red Reflected"));
    EXPECT_TRUE(log.contains(":   status: " + GetString(Text::LensSensorTestPrefix) + ' ' +
                             GetString(Text::SensorRedReflected).arg("X1")));
}

TEST_F(Automatic, WithoutPaperTheProgramGivesUp) {
    start_with(kZr60);
    open_directly();
    device().command("paper off");
    const when asking(
        [&] { return text_of(tests, "Text1") == GetString(Text::InsertCalibrationPaper); },
        [&] { screenshot(tests, "auto-paper"); });
    click(tests, "bttnRun");
    EXPECT_THAT(progress(), testing::IsSupersetOf({GetString(Text::NoTestPaperEntered),
                                                   GetString(Text::TestAbortTimeout)}));
    EXPECT_FALSE(progress().contains(GetString(Text::TestPaperEntered)));
    EXPECT_EQ(open_window("frmDiagResults"), nullptr);
    EXPECT_TRUE(ask(&Program::program_runs));
}

TEST_F(Automatic, ALensTestThatRunsOutOfTimeResetsTheValidator) {
    start_with(kZr5);
    open_directly({.lens_test = 1s});
    device().command("paper off");
    click(tests, "bttnRun");
    EXPECT_THAT(progress(), testing::IsSupersetOf({GetString(Text::NoTestPaperEntered),
                                                   GetString(Text::ValidatorResetting)}));
    EXPECT_EQ(ask(&Program::commands), (Bytes{5, 6, 4}));
    // The validator speaks GXP again, so Initialise goes straight to its question.
    click(tests, "bttnInit");
    EXPECT_FALSE(prompts.has_said(Text::UnableToResetValidator));
    EXPECT_TRUE(prompts.has_said(Text::NeedGreenPaper));
}

TEST_F(Automatic, TheSequenceHasTwoStepsAndTheOuterExitEndsTheProgram) {
    QWidget* list = identify(kZr60Sync);
    press(list, "lv1", Qt::Key_Return);
    tests = window("frmAutoTests");
    ASSERT_TRUE(eventually([&] { return enabled(tests, "bttnRun"); }));
    find<QTimer>(tests, "Timer7")->start();
    ASSERT_TRUE(eventually([&] { return ask(&Program::commands).size() == 2; }) && becomes_idle());

    click(list, "bttnExit");
    ASSERT_TRUE(closes("frmDiagnostics"));
    EXPECT_EQ(ask(&Program::commands), (Bytes{1, 1, 4}));
    EXPECT_EQ(device().count({0x30, 0x05, 0x13, 0x06}), 1);
}

struct BadFile {
    const char* name;
    std::function<void(Bytes&)> change;  ///< None removes the file.
    const char* message;    ///< None: the warning that the file at its full path cannot be opened.
    bool about_ram = true;  ///< Whether the message is one about the RAM file.

    QString said(const QString& path) const {
        if (message == nullptr) {
            return GetString(Text::CannotOpenNamedFile).arg(path);
        }
        return about_ram ? GetString(Text::ErrorWithRamFile) + ' ' + message : message;
    }
};

class WithBadFile : public Automatic, public testing::WithParamInterface<BadFile> {};

void point_outside(Bytes& file) {
    append(file, bytes_of("Start cal_index=200\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Beside, WithBadFile,
    testing::Values(
        BadFile{"DiagRamZr60.ram", {}, nullptr},
        BadFile{"DiagRamZr60.ram", [](Bytes& file) { file[6] = 'P'; }, "DOWNLOAD_NOT_ALLOWED"},
        BadFile{"DiagRamZr60.ram", [](Bytes& file) { file.pop_back(); }, "READ_FILE_ERROR"},
        BadFile{"DiagRamZr60.ram", [](Bytes& file) { file.back() ^= 1; }, "READ_FILE_ERROR"},
        BadFile{"zr601Index.ind", {}, "zr601Index.ind", false},
        BadFile{"zr601Index.ind", [](Bytes& file) { file.clear(); }, "zr601Index.ind", false},
        BadFile{"zr601Index.ind", point_outside, "in procedure FormatCalibrationData", false}));

TEST_P(WithBadFile, NothingIsSentAndNothingAllowed) {
    start_with(kZr60);
    if (GetParam().change) {
        replace_program_file(GetParam().name, GetParam().change);
    } else {
        QFile::remove(sandbox.program_file(GetParam().name));
    }
    expects_error_trap = QString(GetParam().message).contains("procedure");
    open_directly();
    EXPECT_TRUE(prompts.has_said(GetParam().said(sandbox.program_file(GetParam().name))));
    EXPECT_EQ(device().count({0x0B}), 0);
    expect_nothing_allowed();
}

TEST_F(Automatic, AFailedDownloadAllowsNothing) {
    start_with({.model = Model::ZR60, .serial_number = 0xF00001FE});
    device().add_fault({.kind = FaultKind::WrongEcho, .step = sim::Step::RamCode});
    open_directly();
    EXPECT_THAT(prompts.said(),
                ElementsAre(GetString(Text::DownloadErrorNamed).arg("DATA_TRANSFER_FAIL")));
    EXPECT_THAT(progress(), Contains("4026532350"));
    expect_nothing_allowed();
}

TEST_F(Automatic, ExitWaitsForTheDownload) {
    start_with({.model = Model::ZR60, .paced = true});
    const when leave([&] { return device().count({0x0B}) > 0; },
                     [&] {
                         expect_nothing_allowed();
                         click(tests, "bttnExit");
                     });
    open_directly();
    ASSERT_TRUE(closes("frmAutoTests"));
    EXPECT_THAT(device().record().downloads, SizeIs(1));
    EXPECT_EQ(ask(&Program::commands), Bytes{4});
    EXPECT_THAT(prompts.said(), IsEmpty());
}

TEST_F(Automatic, ClosingEndsARunAndTheNextCheckEndsItsProgram) {
    start_with({.model = Model::ZR60, .unit_code = sim::kSyncSensorUnit, .serial_number = 0x1FF});
    open_directly();
    EXPECT_THAT(progress(), Contains("0"));
    const when close([&] { return !ask(&Program::commands).empty(); },
                     [&] { press_close_box(tests); });
    click(tests, "bttnRun");
    ASSERT_TRUE(closes("frmAutoTests"));
    EXPECT_EQ(open_window("frmDiagResults"), nullptr);
    EXPECT_TRUE(ask(&Program::program_runs));

    open_directly();
    EXPECT_THAT(progress(), Contains(GetString(Text::ResettingDevice)));
    EXPECT_TRUE(enabled(tests, "bttnRun"));
}

}  // namespace
}  // namespace tessmark::test
