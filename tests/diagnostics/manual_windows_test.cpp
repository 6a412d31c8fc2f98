/*
 * Drives the manual diagnostics windows of the ZR3 and ZR4 against a simulated validator and
 * checks both sides: what the windows and prompts show, and which commands the device received. A
 * test identifies the validator first, then opens one window from the list by its row, and
 * provokes failures through device commands or faults. Many tests make a good run before a bad
 * one, so that results left over from the first would be noticed. Actions that must happen in the
 * middle of a run are set up beforehand as watchers, each pairing a condition with a click.
 */
#include <QRegularExpression>

#include "diagnostics/manual/calibration_data.h"
#include "diagnostics/ui/manual/reading_views.h"
#include "diagnostics_fixture.h"
#include "simulator/diagnostics/older_diagnostics.h"
#include "widgets/work_window.h"

namespace tessmark::test {
namespace {

using namespace diagnostics;
using sim::FaultKind;
using sim::Model;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Motion = sim::OlderDiagnostics::Motion;

// The values are row indexes in the diagnostics list, passed to open_test(), so their order must
// match the order in which the window lists its tests. The flap comes last because only the ZR3
// has that row.
enum Row { kMotors, kLenses, kPositions, kCalibration, kFlap };

// Slot numbers as make_sensor() takes them; they must name the same sensors as the "x3-red" and
// "x4t-ir" device commands.
constexpr int kX3ReflectedRed = 10;
constexpr int kX4ThroughIr = 16;

// Both are the beginnings of commands. Faults and counts match on them whatever parameters follow.
const Bytes kReadBlock{0x30, 0x05, 0x0C};
const Bytes kLightAndRead{0x30, 0x05, 0x13, 0x05};

class Manual : public DiagnosticsTest {
protected:
    // Runs a query on the simulated test rig. std::invoke lets callers pass a pointer to a member
    // function as well as a lambda.
    template <class Query>
    auto ask(Query query) {
        return device().with<sim::OlderDiagnostics>(
            [&](auto& rig) { return std::invoke(query, rig); });
    }

    bool in_diagnostics_mode() { return ask(&sim::TestRig::in_diagnostics_mode); }

    /// The rows of the lens test that end in that verdict.
    QStringList lens_rows(QWidget* lenses, Text verdict) {
        QStringList rows = rows_of(lenses, "lv2");
        // The space before the verdict makes it match as a separate word, not as the tail of a
        // longer one.
        rows.removeIf([&](const QString& row) { return !row.endsWith(' ' + GetString(verdict)); });
        return rows;
    }

    /// "X3 reflected Red Failed".
    static QString lens_row(int slot, Text verdict) {
        return make_sensor(slot).long_name() + ' ' + GetString(verdict);
    }

    /// A row of the position test: "   Rear sensor FAILED2".
    static QString position_row(Text text, const char* number = "") {
        // The three leading spaces are part of the row. The number tells the second rear sensor of
        // a ZR4 from the first.
        return "   " + GetString(text) + number;
    }

    static constexpr std::array kPassed{Text::FrontSensorPassed, Text::StartSensorPassed,
                                        Text::RearSensorPassed, Text::TimingSensorPassed};
    static constexpr std::array kFailed{Text::FrontSensorFailed, Text::StartSensorFailed,
                                        Text::RearSensorFailed, Text::TimingSensorFailed};

    /// The rows of the position test that give one of those verdicts.
    static QStringList position_rows(QWidget* positions, const std::array<Text, 4>& verdicts) {
        QStringList rows = rows_of(positions, "lv1");
        rows.removeIf([&](const QString& row) {
            // Matching the start of the row lets one rear text cover both rear sensors, whose rows
            // may end in a number. That is how four texts can find five rows on a ZR4.
            return std::none_of(verdicts.begin(), verdicts.end(), [&](Text verdict) {
                return row.trimmed().startsWith(GetString(verdict));
            });
        });
        return rows;
    }

    /// The rows of the calibration list that end in that verdict.
    static QStringList calibration_rows(QWidget* calibration, Text verdict) {
        QStringList rows = rows_of(calibration, "lv1");
        rows.removeIf([&](const QString& row) { return !row.endsWith('|' + GetString(verdict)); });
        return rows;
    }

    /// The parameters of the light-and-read requests so far.
    std::vector<Bytes> readings_asked() {
        std::vector<Bytes> asked;
        for (const sim::Received& command : device().record().commands) {
            // The four bytes of kLightAndRead are dropped, so {0x30, 0x05, 0x13, 0x05, 2, 138, 0}
            // is kept as {2, 138, 0}. The list covers the whole life of the device, so a test that
            // wants one run must subtract what came before.
            if (sim::begins_with(command.data, kLightAndRead)) {
                asked.emplace_back(command.data.begin() + 4, command.data.end());
            }
        }
        return asked;
    }
};

class BothModels : public Manual, public testing::WithParamInterface<Model> {
protected:
    bool is_zr3() const { return GetParam() == Model::ZR3; }
};

INSTANTIATE_TEST_SUITE_P(Older, BothModels, testing::Values(Model::ZR3, Model::ZR4));

TEST_P(BothModels, ListsItsTestsAndExitLeavesDiagnosticsMode) {
    QWidget* list = identify({.model = GetParam(), .address = 5});
    screenshot(list, "diagnostics");
    QStringList tests;
    for (const Text test : {Text::MotorControlButton, Text::LensSensorTestButton,
                            Text::PositionSensorTestButton, Text::CalibrationDataButton}) {
        tests << GetString(test);
    }
    // For a ZR3 the flap is appended to the expected list in place; a ZR4 is compared with the
    // four common tests.
    EXPECT_EQ(rows_of(list, "lv1"), is_zr3() ? tests << GetString(Text::RearFlap) : tests);
    EXPECT_EQ(list->windowTitle(),
              QString(is_zr3() ? "ZR3 " : "ZR4 ") + GetString(Text::ValidatorDiagnostics));
    EXPECT_TRUE(in_diagnostics_mode());
    EXPECT_FALSE(is_enabled("mnuDiagnostics"));

    click(list, "bttnExit");
    ASSERT_TRUE(closes("frmDiagnostics"));
    // Leaving takes one exit command and one restart of the validator, after which the port is
    // closed again.
    EXPECT_EQ(device().count({0x30, 0x05, 0x13, 0x06}), 1);
    EXPECT_EQ(device().record().restarts, 1);
    EXPECT_FALSE(in_diagnostics_mode());
    EXPECT_FALSE(device().host_has_port_open());
    EXPECT_TRUE(is_enabled("mnuDiagnostics"));
    EXPECT_THAT(prompts.said(), IsEmpty());
}

// One way for identification to fail: the validator, an optional fault, the single message
// expected, and whether Enable can be pressed again afterwards.
struct Refusal {
    sim::Options options;
    std::optional<sim::Fault> fault;
    Text message;
    bool may_repeat = true;
};

class Refused : public Manual, public testing::WithParamInterface<Refusal> {};

// A refusal of commands that begin with these bytes, with no limit on how often it strikes set
// here.
sim::Fault refusing(Bytes command) {
    return {.kind = FaultKind::Refusal, .command = std::move(command)};
}

// The same refusal can end differently by model: when 0x30 0x05 0x13 is refused, a ZR3 may be
// tried again, but the ZR5 with firmware 319 may not.
INSTANTIATE_TEST_SUITE_P(
    Start, Refused,
    testing::Values(
        Refusal{{.model = Model::ZT60}, {}, Text::DiagnosticNotSupported},
        Refusal{{.model = Model::ZR5, .unit_code = 34}, {}, Text::DiagnosticNotSupported},
        Refusal{{.model = Model::ZR60, .unit_code = 35}, {}, Text::DiagnosticNotSupported},
        Refusal{{.model = Model::ZR3}, sim::Fault{}, Text::UnableToCommunicateWithValidator},
        Refusal{{.model = Model::ZR5},
                refusing({0x30, 0x05, 0x39}),
                Text::NoResponseToFullFirmware,
                false},
        Refusal{
            {.model = Model::ZR3}, refusing({0x30, 0x05, 0x13}), Text::DiagnosticsModeNotEntered},
        Refusal{{.model = Model::ZR3}, refusing({0x30, 0x05, 0x15}), Text::ReadCommandError},
        Refusal{{.model = Model::ZR5, .firmware_version = 319},
                refusing({0x30, 0x05, 0x13}),
                Text::DiagnosticsModeNotEntered,
                false}));

TEST_P(Refused, ListsNoTests) {
    start_with(GetParam().options);
    // The fault goes in after the program has started and before Enable is pressed, so it is the
    // identification that meets it.
    if (GetParam().fault) {
        device().add_fault(*GetParam().fault);
    }
    QWidget* list = identify();
    EXPECT_THAT(prompts.said(), ElementsAre(GetString(GetParam().message)));
    EXPECT_THAT(rows_of(list, "lv1"), IsEmpty());
    EXPECT_EQ(enabled(list, "bttnEnable"), GetParam().may_repeat);
    EXPECT_FALSE(device().host_has_port_open());
}

TEST_F(Manual, StaysOutOfDiagnosticsModeWithoutTheRamProgramThatItNeeds) {
    start_with({.model = Model::ZR3});
    device().add_fault(refusing({0x30, 0x05, 0x41}));
    QWidget* list = identify();
    // Without that program the start is given up with one message, and Enable stays usable for
    // another try.
    EXPECT_THAT(prompts.said(), SizeIs(1));
    EXPECT_FALSE(in_diagnostics_mode());
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(enabled(list, "bttnEnable"));
}

TEST_P(BothModels, LensRunFailsExactlyTheBadSensorAndPlotsAll) {
    QWidget* list = identify({.model = GetParam()});
    QWidget* lenses = open_test(kLenses, "frmSensors");
    EXPECT_FALSE(list->isVisible());
    click(lenses, "bttnTest");
    // One row for each lens sensor, slots 0 to 17.
    EXPECT_THAT(lens_rows(lenses, Text::SensorPassed), SizeIs(18));
    EXPECT_TRUE(visible(lenses, "Image3"));
    EXPECT_FALSE(visible(lenses, "frameFail"));
    // "X2 Through IR": a working drive of 110, and 50 more.
    EXPECT_EQ(readings_asked().at(13 * 4), (Bytes{9, 80, 1, 3}));
    // Each sensor takes four requests, so slot 13 starts at 13 * 4 = 52. Its full drive is 110 +
    // 50 = 160, and the request before it uses half of that, 80.
    EXPECT_EQ(readings_asked().at(13 * 4 + 1), (Bytes{9, 160, 1, 3}));

    // The fault stays in force for the second run, which must replace the passes of the first.
    device().command("faulty x3-red");
    click(lenses, "bttnTest");
    screenshot(lenses, "lenses");
    EXPECT_THAT(lens_rows(lenses, Text::SensorFailed),
                ElementsAre(lens_row(kX3ReflectedRed, Text::SensorFailed)));
    for (int slot = 0; slot < kLensSensors; ++slot) {
        const auto* plot = find<SensorPlot>(lenses, QString("Picture2_%1").arg(slot));
        ASSERT_THAT(plot->readings(), SizeIs(64));
        // Only slot 10 peaks at 50 instead of 200, so one bad sensor must not disturb the plots or
        // verdicts of its neighbours.
        EXPECT_EQ(plot->readings()[15], slot == 10 ? 50 : 200);
        EXPECT_LT(plot->readings()[14], plot->readings()[15]);
        EXPECT_EQ(plot->verdict(), verdict_of(slot != 10));
    }
    EXPECT_TRUE(visible(lenses, "Image2") && visible(lenses, "frameFail"));
    EXPECT_FALSE(visible(lenses, "Image3"));
    // The run must have let go of the test paper by the time it ends.
    EXPECT_FALSE(ask(&sim::OlderDiagnostics::holds_paper));

    click(lenses, "bttnExit");
    EXPECT_TRUE(eventually([&] { return list->isVisible(); }));
}

TEST_F(Manual, LensRunPassesNothingThatItDidNotRead) {
    identify({.model = Model::ZR3});
    device().add_fault(
        {.kind = FaultKind::ShortReply, .command = kReadBlock, .times = 2, .length = 152});
    QWidget* lenses = open_test(kLenses, "frmSensors");
    click(lenses, "bttnTest");
    // The two short replies bring two messages and no light-and-read request: without a
    // calibration there is no drive to measure with.
    EXPECT_THAT(prompts.said().filter(GetString(Text::CommunicationErrorWithValidator)), SizeIs(2));
    EXPECT_THAT(readings_asked(), IsEmpty());

    // The last reading of the second sensor, after three good ones.
    device().add_fault(
        {.kind = FaultKind::ShortReply, .command = kLightAndRead, .nth = 8, .times = 1});
    // Four requests to a sensor make the eighth, 2 * 4, the last one of slot 1. One lost reading
    // is enough to fail the sensor.
    click(lenses, "bttnTest");
    EXPECT_THAT(lens_rows(lenses, Text::SensorFailed),
                ElementsAre(lens_row(1, Text::SensorFailed)));

    // A run that times out waiting for paper must also clear the rows and the picture of the run
    // before it.
    device().command("paper off");
    click(lenses, "bttnTest");
    EXPECT_TRUE(prompts.has_said(Text::TestEntryTimeout));
    EXPECT_THAT(rows_of(lenses, "lv2"), IsEmpty());
    EXPECT_FALSE(visible(lenses, "Image2") || visible(lenses, "Image3"));

    device().command("paper on");
    // Earlier runs are in the same record, so the count is taken now and subtracted below.
    const std::size_t before = readings_asked().size();
    // The watcher presses Exit as soon as a first sensor has passed. It has to exist before the
    // click on Test, because that click returns only when the run is over.
    const when leave([&] { return !lens_rows(lenses, Text::SensorPassed).isEmpty(); },
                     [&] { click(lenses, "bttnExit"); });
    device().command("pace on");
    click(lenses, "bttnTest");
    EXPECT_FALSE(visible(lenses, "Image3"));
    // A full run asks 18 * 4 = 72 readings; fewer prove that Exit cut it short.
    EXPECT_LT(readings_asked().size() - before, 72U);
    EXPECT_TRUE(closes("frmSensors"));
    EXPECT_FALSE(device().host_has_port_open());
}

TEST_F(Manual, APortThatWillNotOpenPassesNothing) {
    QWidget* list = identify({.model = Model::ZR3});
    QWidget* lenses = open_test(kLenses, "frmSensors");
    click(lenses, "bttnTest");
    // The good run is a precondition: its pass picture and rows are what the failed run must
    // remove.
    ASSERT_TRUE(visible(lenses, "Image3"));
    device().unplug();
    click(lenses, "bttnTest");
    EXPECT_TRUE(prompts.has_said(Text::ErrorOpeningPort));
    EXPECT_FALSE(visible(lenses, "Image3"));
    EXPECT_THAT(lens_rows(lenses, Text::SensorPassed), IsEmpty());
    click(lenses, "bttnExit");
    ASSERT_TRUE(closes("frmSensors"));

    click(list, "bttnEnable");
    // With the port gone, Enable remains disabled, and Exit does not set the window closing.
    EXPECT_FALSE(enabled(list, "bttnEnable"));
    click(list, "bttnExit");
    EXPECT_FALSE(dynamic_cast<WorkWindow&>(*list).closing());
}

TEST_F(Manual, LiveViewRampsAndChangesItsSensor) {
    identify({.model = Model::ZR3});
    QWidget* lenses = open_test(kLenses, "frmSensors");
    EXPECT_FALSE(visible(lenses, "Frame1"));
    // The live view's frame is hidden from users, so the test shows it itself before using its
    // controls.
    find(lenses, "Frame1")->show();
    type(lenses, "txtPWM", "300");
    // A drive above the top value is cut to 254 as it is typed.
    EXPECT_EQ(text_of(lenses, "txtPWM"), "254");
    set_checked(lenses, "chkRamp", true);

    auto* sensors = find<QTreeWidget>(lenses, "lv1");
    // The threshold of 150 lies beyond request 139, so the ramp's restart is on record before the
    // sensor changes.
    const when change([&] { return device().count(kLightAndRead) > 150; },
                      [&] { click_item(sensors->topLevelItem(12)); });
    // Halt is pressed only after more than 60 requests for the newly chosen sensor, whose first
    // parameter is 8 where the first sensor's is 2.
    const when halt(
        [&] {
            return device().count({0x30, 0x05, 0x13, 0x05, 8}) > 60;
        },
        [&] { click(lenses, "bttnHalt"); });
    // This click starts the live view and returns once Halt has ended it; both watchers act
    // meanwhile.
    click_item(sensors->topLevelItem(0));
    screenshot(lenses, "live-view");

    // This sensor reads 240 at a drive of 138.
    const auto asked = readings_asked();
    // The second parameter is the drive, which rises by one with each request. It starts from 0,
    // reaches 138 at request 138, and goes back to 1, not 0, once the reading is high enough.
    EXPECT_EQ(asked.at(0), (Bytes{2, 0, 0}));
    EXPECT_EQ(asked.at(138), (Bytes{2, 138, 0}));
    EXPECT_EQ(asked.at(139), (Bytes{2, 1, 0}));
    EXPECT_TRUE(find<LevelView>(lenses, "Picture1")->reading());
    EXPECT_FALSE(device().host_has_port_open());
}

TEST_P(BothModels, PositionTestJudgesEachSensor) {
    identify({.model = GetParam()});
    QWidget* positions = open_test(kPositions, "frmTestPositon");
    click(positions, "bttnRun");
    // The ZR4 has a second rear sensor and so one row more.
    EXPECT_THAT(position_rows(positions, kPassed), SizeIs(is_zr3() ? 4 : 5));
    EXPECT_TRUE(visible(positions, "Image3"));

    for (const sim::Fault& fault :
         {sim::Fault{
              .kind = FaultKind::ShortReply, .command = {0x30, 0x05, 0x13, 0x12}, .length = 5},
          refusing({0x30, 0x05, 0x13, 0x12}), refusing({0x11})}) {
        // A good run comes before each fault, so that there are rows and a pass picture for the
        // failed run to clear.
        click(positions, "bttnRun");
        device().add_fault(fault);
        click(positions, "bttnRun");
        // Faults have to be cleared in each round, or the good run of the next one would fail too.
        device().clear_faults();
        EXPECT_THAT(rows_of(positions, "lv1"), IsEmpty());
        EXPECT_FALSE(visible(positions, "Image3"));
    }
    EXPECT_TRUE(prompts.has_said(Text::CommunicationErrorWithValidator));
    EXPECT_TRUE(prompts.has_said(Text::FirmwareIncompatibleWithTest));

    device().command(is_zr3() ? "faulty rear" : "faulty rear2");
    device().command("faulty timing");
    click(positions, "bttnRun");
    screenshot(positions, "positions");
    // Only the ZR4 numbers its rear sensors, so its faulty one is reported with a 2.
    EXPECT_THAT(position_rows(positions, kFailed),
                ElementsAre(position_row(Text::RearSensorFailed, is_zr3() ? "" : "2"),
                            position_row(Text::TimingSensorFailed)));
    EXPECT_TRUE(visible(positions, "Image2") && visible(positions, "frameFail"));
    click(positions, "bttnOK");
    EXPECT_FALSE(visible(positions, "frameFail"));

    device().command("paper off");
    click(positions, "bttnRun");
    // Without paper the test stops at the front sensor: the timeout is the only row, with nothing
    // said of the sensors behind it.
    EXPECT_THAT(rows_of(positions, "lv1"), ElementsAre(GetString(Text::FrontSensorTimeout)));
}

TEST_P(BothModels, MotorsObeyAndStopWhenTheWindowCloses) {
    identify({.model = GetParam()});
    QWidget* motors = open_test(kMotors, "frmMotors");
    screenshot(motors, is_zr3() ? "motors" : "motors-zr4");
    // Reads the state of both motors from the device, the drive first and the stacker second.
    const auto motion = [&] {
        return std::pair(ask(&sim::OlderDiagnostics::drive), ask(&sim::OlderDiagnostics::stacker));
    };
    click(motors, "bttnMotor1");
    EXPECT_EQ(motion(), std::pair(Motion::Forward, Motion::Stopped));
    EXPECT_EQ(visible(motors, "Frame3"), is_zr3());
    if (is_zr3()) {
        click(motors, "bttnMotor3");
        // Starting the stacker also stops the drive, which was still running forward.
        EXPECT_EQ(motion(), std::pair(Motion::Stopped, Motion::Down));
        click(motors, "bttnMotor4");
        EXPECT_EQ(motion().second, Motion::Up);
    }
    {
        // Presses stop while the port is still busy with the forward command. The press must not
        // be lost, so the drive ends up stopped. The block removes the watcher before the next
        // button is tried.
        const when hasty([&] { return session().port_gate().busy(); },
                         [&] { click(motors, "bttnMotor0"); });
        click(motors, "bttnMotor1");
        EXPECT_EQ(motion().first, Motion::Stopped);
    }
    click(motors, "bttnMotor2");
    EXPECT_EQ(motion().first, Motion::Reverse);
    EXPECT_FALSE(visible(motors, "opSpeedV"));
    // The speed choice is hidden as well and has to be shown before it can be set.
    find(motors, "opSpeedV")->show();
    set_checked(motors, "opSpeedV2", true);
    EXPECT_EQ(device().count({0x30, 0x05, 0x13, 0x01, 0x08, 0x01}), 1);

    // Closing the window by its close box, with the drive in reverse, must stop the motors just as
    // a stop button would.
    press_close_box(motors);
    window("frmDiagnostics");
    EXPECT_EQ(motion(), std::pair(Motion::Stopped, Motion::Stopped));
    EXPECT_THAT(prompts.said(), IsEmpty());
}

TEST_F(Manual, RearFlapFollowsItsSensorUntilItIsStopped) {
    QWidget* list = identify({.model = Model::ZR3});
    QWidget* flap = open_test(kFlap, "frmRearFlap");
    // The list stays open beside this window, while the lens window hides it.
    EXPECT_TRUE(list->isVisible());
    const auto* level = find<FlapLevel>(flap, "Picture1");
    // The readings lie around the threshold: 79 is below it, 80 already reaches it and 170 is well
    // above.
    for (const int reading : {79, 80, 170}) {
        device().command("flap " + std::to_string(reading));
        // The run has no end of its own, so the watcher stops it once the level shows the reading
        // that was set.
        const when stop([&] { return level->reading() == reading; },
                        [&] { click(flap, "Command1"); });
        click(flap, "btnRun");
        EXPECT_EQ(level->reaches_threshold(), reading >= 80);
    }
    screenshot(flap, "flap");

    device().add_fault(
        {.kind = FaultKind::ShortReply, .command = kLightAndRead, .nth = 3, .times = 1});
    click(flap, "btnRun");
    EXPECT_THAT(prompts.said(), ElementsAre(GetString(Text::NoResponseFromDiagnosticCommand)));
    // The last good reading was 170, so a level still above the threshold would be a stale one.
    EXPECT_FALSE(level->reaches_threshold());

    // The device still reports 170, so the level crosses the threshold again and the window is
    // closed in the middle of the run.
    const when close([&] { return level->reaches_threshold(); }, [&] { click(flap, "bttnclose"); });
    click(flap, "btnRun");
    EXPECT_TRUE(closes("frmRearFlap"));
    EXPECT_FALSE(device().host_has_port_open());
}

TEST_P(BothModels, CalibrationIsShownExportedAndRenewed) {
    identify({.model = GetParam()});
    QWidget* calibration = open_test(kCalibration, "frmCalibration");
    EXPECT_THAT(calibration_rows(calibration, Text::CalibrationPass), SizeIs(21));

    const QString path = sandbox.file("values.csv");
    // The paths are used up in order: the first export succeeds and the second one meets a folder
    // that does not exist.
    prompts.paths = {path, sandbox.file("no/such/folder.csv")};
    click(calibration, "bttnExport");
    const QString csv = read_text(path);
    EXPECT_TRUE(csv.startsWith(csv_cell(make_sensor(0).long_name()) + ",200,196,113,115," +
                               GetString(Text::CalibrationPass) + ",\r\n"))
        << csv.toStdString();
    // Six fields to a line, whatever commas the names hold.
    EXPECT_EQ(QString(csv).remove(QRegularExpression("\"[^\"]*\"")).count(','), 21 * 6);
    click(calibration, "bttnExport");
    EXPECT_TRUE(prompts.has_said(Text::CalibrationNotExported));

    const std::size_t heard = device().record().commands.size();
    // The first answer declines the renewal, and the unchanged command count shows that the
    // validator heard nothing of it. The second answer is for the next click.
    prompts.answers = {Answer::No, Answer::Yes};
    click(calibration, "bttnReinitialise");
    EXPECT_EQ(device().record().commands.size(), heard);

    device().command("faulty x4t-ir");
    click(calibration, "bttnReinitialise");
    screenshot(calibration, "calibration");
    const QStringList rows = rows_of(calibration, "lv1");
    // The last two values were 113 and 115 before the renewal; 114 and 116 show that the list was
    // read again.
    EXPECT_EQ(rows.value(0),
              make_sensor(0).long_name() + "|200|196|114|116|" + GetString(Text::CalibrationPass));
    EXPECT_THAT(calibration_rows(calibration, Text::CalibrationFail),
                ElementsAre(make_sensor(kX4ThroughIr).long_name() + "|200|50|255|255|" +
                            GetString(Text::CalibrationFail)));
    // A renewal must end back in diagnostics mode, and this firmware does not need the button for
    // fetching the data by hand.
    EXPECT_TRUE(in_diagnostics_mode());
    EXPECT_FALSE(visible(calibration, "bttnGetData"));
    EXPECT_TRUE(enabled(calibration, "bttnExport"));

    // A renewal that fails after the list was emptied leaves nothing to export.
    device().command("fault silence on 11 nth 2");
    prompts.answers = {Answer::Yes};
    click(calibration, "bttnReinitialise");
    EXPECT_TRUE(prompts.has_said(Text::ValidatorNotFound));
    EXPECT_THAT(rows_of(calibration, "lv1"), IsEmpty());
    EXPECT_FALSE(enabled(calibration, "bttnExport"));
}

TEST_F(Manual, OldFirmwareIsAskedForItsCalibrationByHand) {
    identify({.model = Model::ZR3, .firmware_version = 105});
    QWidget* calibration = open_test(kCalibration, "frmCalibration");
    prompts.answers = {Answer::Yes, Answer::Yes};
    click(calibration, "bttnReinitialise");
    EXPECT_TRUE(prompts.has_said(Text::WaitForGreenLed));
    // The old values are gone, but the new ones appear only when Get Data is pressed.
    EXPECT_THAT(rows_of(calibration, "lv1"), IsEmpty());
    // The data must not be fetched before the validator has finished its one calibration.
    ASSERT_TRUE(eventually([&] { return ask(&sim::TestRig::calibrations) == 1; }));
    click(calibration, "bttnGetData");
    screenshot(calibration, "calibration-get-data");
    EXPECT_THAT(calibration_rows(calibration, Text::CalibrationPass), SizeIs(21));

    device().add_fault({.kind = FaultKind::ShortReply, .command = kReadBlock, .length = 134});
    click(calibration, "bttnGetData");
    EXPECT_TRUE(prompts.has_said(Text::CommunicationErrorWithValidator));
    // A short block gives rows of zeros that fail, not the values of the earlier good read.
    EXPECT_THAT(rows_of(calibration, "lv1").filter("|0|0|0|0|" + GetString(Text::CalibrationFail)),
                SizeIs(21));

    // Changes the version that the validator reports while the window is open.
    device().with([](sim::Device& validator) { validator.state().firmware[6] = '4'; });
    click(calibration, "bttnReinitialise");
    EXPECT_TRUE(prompts.has_said(Text::FirmwareLacksFunction));
    // The single calibration command is the one from the first renewal; the refused one sent none.
    EXPECT_EQ(device().count({0x30, 0x05, 0x0F}), 1);
}

// Uses CalibrationData without its window, so that the wait for paper can be cut to one second.
TEST_F(Manual, TheWaitForCalibrationPaperEnds) {
    struct : CalibrationData::View {
        void show_rows(const std::vector<CalibrationRow>& /*rows*/) override {}
        void offer_get_data(bool /*offered*/) override {}
        void show_waiting(bool /*waiting*/) override {}
        bool stop_requested() const override { return false; }
    } unseen;
    start_with({.model = Model::ZR4});
    SensorSlots sensors;
    CalibrationData data(session(), sensors, unseen);
    data.NewData();
    device().command("paper off");
    prompts.answers = {Answer::Yes};
    // The result is true even though the wait timed out, so it does not mean that there are new
    // values; the table is empty.
    EXPECT_TRUE(data.reinitialise(1s));
    EXPECT_TRUE(prompts.has_said(Text::CalibrationTimedOut));
    EXPECT_THAT(data.table(), IsEmpty());
    EXPECT_TRUE(in_diagnostics_mode());
}

}  // namespace
}  // namespace tessmark::test
