/*
 * Runs the chosen tests on a bench and, on request, resets the validator and calibrates it.
 * run_tests starts from empty results and goes through the position, lens and stacker tests, where
 * the outcome of the first decides whether paper has to be laid in by hand for the second.
 * reinitialise takes the validator from its diagnostic program back to GXP, calibrates it and asks
 * it to enter diagnostics mode again. The device must then be read anew before is_renewed can
 * compare old and new values.
 */
#include "diagnostics/automatic/test_run.h"

#include <QDateTime>
#include <QLocale>

#include "diagnostics/automatic/automatic_tests.h"
#include "diagnostics/automatic/calibration_values.h"
#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

constexpr Milliseconds kLongestRestart(10000);
constexpr Milliseconds kSettleTime(2000);
constexpr Milliseconds kZr5ExtraTime(1000);

/// Says which test ended without results, so that silence is never taken for success.
bool completed(TestBench& bench, Text test, bool recorded) {
    if (!recorded) {
        const QString line = GetString(Text::TestNotCompleted) + ' ' + GetString(test);
        bench.view.add_progress({line});
        bench.view.show_status(line, true);
    }
    return recorded;
}

// True when each position sensor except the flap passed and the drive passed in both directions.
// On a ZR60 with sync hardware the loop covers entries 14 to 19 and skips 18, the flap. On a ZR5
// it ends at the rear sensor, one entry before the flap.
bool path_is_clear(const SensorLayout& layout, const RunResults& results) {
    for (int number = 0; number < layout.PositionSensorCount; ++number) {
        const int entry = layout.first_position() + number;
        if (entry != layout.flap() && !results.SensorResults.at(entry).Passed) {
            return false;
        }
    }
    return results.MotorResults[kForwardDrive].Passed && results.MotorResults[kReverseDrive].Passed;
}

bool test_lenses(TestBench& bench) {
    RunResults& results = bench.results;
    results.LensTestRun = true;
    // Without a passed position test the drive is not relied on to carry the paper, so the user
    // lays it in and later takes it out.
    results.ManualPaper = !results.PositionTestPassed;
    if (results.ManualPaper && !bench.view.stop_requested()) {
        bench.session.prompts().inform(GetString(Text::PlacePaperOverLens));
    }
    if (!completed(bench, Text::LensSensorTest, RunLensTest(bench, results.PositionTestPassed))) {
        return false;
    }
    if (results.ManualPaper) {
        bench.session.prompts().inform(GetString(Text::RemoveTestPaper));
    }
    return true;
}

bool speaks_gxp(Session& session) {
    const PortGuard port = open_reported(session);
    return port && session.commands().sync();
}

// Needs an open port and a validator that speaks GXP. The firmware text is read before the
// calibration because it decides the extra pause for a ZR5, the paper instruction and how the end
// is recognised. If it cannot be read, the text stays empty and the extra pause is left out.
Reinitialisation calibrate(TestBench& bench, PortGuard& port) {
    Session& session = bench.session;
    GXPCommands& commands = session.commands();
    commands.sync();
    const GxpReply firmware = commands.send_command(gxp::Function::FullFirmware);
    const QString unit_text = firmware.ok() ? firmware.text() : QString();
    const int version = version_of(unit_text);
    sync_after_restart(commands);
    if (unit_text.startsWith(kZR5)) {
        pause_for(kZr5ExtraTime);
    }
    show_paper_instruction(session, version);
    bench.view.add_progress({GetString(Text::CommencingReinitialisation)});
    if (!start_recalibration(session, port)) {
        return Reinitialisation::Failed;
    }
    pause_for(kSettleTime);
    // A validator of unknown version is waited for too, or its old values would be judged.
    const bool reports_ready = version == 0 || version >= kFirstVersionThatReportsReady;
    if (reports_ready) {
        if (!wait_for_calibration(session, bench.limits.calibration,
                                  [&] { return bench.view.stop_requested(); })) {
            return Reinitialisation::Abandoned;
        }
        bench.view.add_progress({GetString(Text::InitialisationComplete)});
    } else if (!bench.view.stop_requested()) {
        session.prompts().inform(GetString(Text::ConfirmGreenLed));
    }
    commands.send_command(gxp::Diagnostic::Enter);
    // Firmware that cannot report its end leaves only the user's look at the green LED, so
    // is_renewed has to compare the values later.
    return reports_ready ? Reinitialisation::Done : Reinitialisation::Unconfirmed;
}

}  // namespace

bool run_tests(TestBench& bench, const TestChoice& choice) {
    RunResults& results = bench.results = {};
    bench.view.clear_progress();
    bench.view.add_progress(QStringList{GetString(Text::CheckingDeviceStatus), ""} +
                            bench.device_lines());
    bench.view.show_status({}, false);

    if (choice.position) {
        results.PositionTestRun = true;
        if (!completed(bench, Text::PositionSensorMotorTest, RunStaticPosTest(bench, true))) {
            return true;
        }
        results.PositionTestPassed = path_is_clear(bench.layout, results);
        // A failed position test is a result in itself, so the run stops here with something to
        // show.
        if (!results.PositionTestPassed && !choice.continue_after_failure) {
            return true;
        }
    }
    if (choice.lens && !test_lenses(bench)) {
        return false;
    }
    // The choice alone is not enough: the ZR60 layouts have no stacker, and the test is passed
    // over there.
    if (choice.stacker && bench.layout.StackerFitted) {
        results.StackerTestRun = true;
        if (!completed(bench, Text::StackerTest, RunStackerTest(bench))) {
            return false;
        }
        RunStaticPosTest(bench, false);
    }
    bench.view.show_status(
        GetString(Text::CheckingDeviceStatus) + ' ' +
            ShownLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat),
        false);
    return true;
}

Reinitialisation reinitialise(TestBench& bench) {
    Session& session = bench.session;
    bench.view.add_progress(
        {GetString(Text::ReinitialisingValidator), GetString(Text::ValidatorReset)});
    // After a calibration whose start failed, the validator is back on GXP already and no longer
    // hears the diagnostic program's reset.
    const bool reset = bench.do_diag_reset();
    // A validator that does not answer the reset but does answer on GXP can go on. Silence on both
    // ends the attempt.
    if (!reset && !speaks_gxp(session)) {
        session.prompts().warn(GetString(Text::UnableToResetValidator));
        return Reinitialisation::NotReset;
    }
    PortGuard port = open_reported(session);
    if (!port) {
        return Reinitialisation::NoPort;
    }
    // Only a reset brings a restart to wait for, here up to 10 seconds. A stop request also ends
    // the wait as a success, which is why it is asked for again below and gives Abandoned, not
    // Failed.
    if (reset &&
        !wait_until([&] { return session.commands().sync() || bench.view.stop_requested(); },
                    kLongestRestart)) {
        port.close();
        session.prompts().warn(GetString(Text::UnableToCommunicateWithValidator));
        return Reinitialisation::Failed;
    }
    pause_for(kSettleTime);
    if (bench.view.stop_requested() ||
        !confirm_recalibration(session.prompts(), Text::NeedGreenPaper)) {
        return Reinitialisation::Abandoned;
    }
    return calibrate(bench, port);
}

bool is_renewed(TestBench& bench, Reinitialisation outcome, const SensorLayout& before) {
    if (outcome != Reinitialisation::Unconfirmed) {
        return outcome == Reinitialisation::Done;
    }
    // A new calibration that gave exactly the old values cannot be told from none at all and
    // counts as not renewed. `before` must be a copy made earlier, since a reference to
    // bench.layout itself would compare equal every time.
    const bool changed = calibration_table(bench.layout) != calibration_table(before);
    if (!changed) {
        bench.session.prompts().fail(GetString(Text::CalibrationTimedOut));
    }
    return changed;
}

}  // namespace tessmark::diagnostics
