/*
 * Turns the results of a run into rows for the results window and lamps for the diagrams. Reporter
 * goes through the position, lens and stacker sections in that order and leaves out a test that
 * was not started. Each section pairs table entries or motors with elements, and every row goes
 * through add, which also updates the lamp. The lists of sensor lamps therefore have to keep the
 * order of the sensor table.
 */
#include "diagnostics/automatic/test_report.h"

#include "diagnostics/sensor_names.h"

namespace tessmark::diagnostics {
namespace {

/// The reflected sensors, then the through sensors, which use the same LEDs.
constexpr std::array kLensLamps{
    Element::X1Infrared, Element::X1Red,         Element::X2Ultraviolet, Element::X2Infrared,
    Element::X3Infrared, Element::X3Red,         Element::X4Ultraviolet, Element::X4Infrared,
    Element::X2Infrared, Element::X2Ultraviolet, Element::X4Infrared,    Element::X4Ultraviolet};
/// The two further through sensors of the sync hardware, which follow those above.
constexpr std::array kRedThroughLamps{Element::X1Red, Element::X3Red};
// These match the entries from first_position() on: 12 to 15 on PWM hardware, 14 to 17 on sync
// hardware.
constexpr std::array kPositionLamps{Element::FrontLeft, Element::FrontRight, Element::Start,
                                    Element::Rear};

class Reporter {
public:
    Reporter(const SensorLayout& layout, const RunResults& results)
        : layout_(layout), results_(results) {}

    // Good for one call per object, since a second one would append the same rows to report_
    // again.
    TestReport report() {
        if (results_.PositionTestRun) {
            add_position_section();
        }
        if (results_.LensTestRun) {
            add_lens_section();
        }
        // The check for a stacker matters because stacker_home() and rear_one() give the same
        // entry, so a ZR60 would show Rear One as the stacker's home sensor.
        if (results_.StackerTestRun && layout_.StackerFitted) {
            add_motor(kForwardStacker, Element::StackerForward);
            add_motor(kReverseStacker, Element::StackerReverse);
            add_sensor(layout_.stacker_home(), Element::StackerHome);
            add_sensor(layout_.stacker_home() + 1, Element::StackerUp);
        }
        return report_;
    }

private:
    void add_position_section() {
        int entry = layout_.first_position();
        for (const Element lamp : kPositionLamps) {
            add_sensor(entry++, lamp);
        }
        if (layout_.is_zr60()) {
            add_sensor(layout_.rear_one(), Element::RearOne);
        }
        add_motor(kForwardDrive, Element::ForwardSlots);
        add_motor(kReverseDrive, Element::ReverseSlots);
    }

    void add_lens_section() {
        for (int entry = 0; entry < std::ssize(kLensLamps); ++entry) {
            // Gives the lamp an entry even when no sensor behind it was tested. try_emplace keeps
            // an existing verdict: entry 8 shares X2Infrared with entry 3 and must not wipe what
            // entry 3 has set.
            report_.lamps.try_emplace(kLensLamps[entry], Verdict::NotTested);
            if (!results_.SensorResults[entry].NotTested) {
                add_sensor(entry, kLensLamps[entry]);
            }
        }
        if (layout_.is_sync()) {
            add_red_through_failures();
        }
        // Paper that was laid in by hand never reaches the flap.
        if (results_.PositionTestPassed) {
            add_sensor(layout_.flap(), Element::Flap);
        } else {
            add(shown_sensor_name(layout_.SensorTable.at(layout_.flap()).SensorName),
                Verdict::NotTested, Element::Flap);
        }
    }

    /// A sound validator has the same rows on both hardware types, but no failure stays unseen.
    void add_red_through_failures() {
        int entry = std::ssize(kLensLamps);
        for (const Element lamp : kRedThroughLamps) {
            if (sensor_verdict(entry) == Verdict::Fail) {
                add_sensor(entry, lamp);
            }
            // Moves on past sensors without a row too, so that entry 12 stays with X1Red and 13
            // with X3Red.
            ++entry;
        }
    }

    // Finds the result through the sensor's own SensorIndex. A sensor that passed but lies out of
    // tolerance counts as failed.
    Verdict sensor_verdict(int entry) const {
        const SensorTestResult& result =
            results_.SensorResults.at(layout_.SensorTable.at(entry).SensorIndex);
        return result.NotTested ? Verdict::NotTested
                                : verdict_of(result.Passed && result.InTolerance);
    }

    void add_sensor(int entry, Element lamp) {
        add(shown_sensor_name(layout_.SensorTable.at(entry).SensorName), sensor_verdict(entry),
            lamp);
    }

    void add_motor(Motor motor, Element lamp) {
        const MotorTestResult& result = results_.MotorResults[motor];
        add(result.Caption, result.NotTested ? Verdict::NotTested : verdict_of(result.Passed),
            lamp);
    }

    void add(const QString& name, Verdict verdict, Element lamp) {
        report_.rows.push_back({{name, verdict}, lamp});
        // A failure sticks: if entry 3 fails and entry 8 passes, X2Infrared stays at Fail,
        // although both rows keep their own verdicts.
        if (Verdict& shown = report_.lamps[lamp]; shown != Verdict::Fail) {
            shown = verdict;
        }
    }

    const SensorLayout& layout_;
    const RunResults& results_;
    TestReport report_;
};

}  // namespace

TestReport report_of(const SensorLayout& layout, const RunResults& results) {
    return Reporter(layout, results).report();
}

}  // namespace tessmark::diagnostics
