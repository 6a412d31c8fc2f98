/*
 * Measures how the lens sensors respond to test paper at half and at full drive, and judges each
 * by its two readings. InitSensors has to fill the slots first; run then fetches the drive levels
 * if they are not yet known, starts the test on the validator and takes the sensors one by one.
 * test_sensor lights the LED through light_and_read and feeds the plot of the view. A stop request
 * travels back up as NotTested, which ends the whole run, whereas a failed sensor does not.
 */
#include "diagnostics/manual/lens_response.h"

#include "base/scope_exit.h"
#include "services/texts.h"
#include "services/waits.h"

namespace tessmark::diagnostics {
namespace {

using gxp::Diagnostic;

constexpr RetryParameters kBlockRetries{.timeout_seconds = 1, .retries = 2};
constexpr RetryParameters kPaperRetries{.timeout_seconds = 7, .retries = 1};
constexpr RetryParameters kRetriesAfterwards{.timeout_seconds = 1, .retries = 3};

/// Up to the last ADC value.
constexpr int kBlockBytesUsed = 152;
constexpr int kStepsPerPass = kPlotSteps / 2;
constexpr int kFullDriveStep = 15;
/// What a through sensor gets on top of its working drive, in the order of LedColour.
constexpr std::array<std::uint8_t, 3> kThroughAdjustments{0, 50, 10};

/// No reply when the port does not open or SYNC fails.
GxpReply read_block(Session& session) {
    const PortGuard port = open_reported(session);
    if (!port) {
        return {};
    }
    GXPCommands& commands = session.commands();
    commands.set_retry_parameters(kBlockRetries);
    return commands.sync() ? commands.send_command(gxp::Function::CalibrationData) : GxpReply();
}

}  // namespace

std::uint8_t full_drive(const Sensor& sensor) {
    // The sum is formed as an int before it is capped, so 230 + 50 gives 254 instead of wrapping
    // round in a byte. half_drive starts from the capped value, which makes it 127 here.
    return std::min(sensor.WorkingPWM + sensor.PWMAdjust, kHighestDrive);
}

std::uint8_t half_drive(const Sensor& sensor) {
    return round_to<std::uint8_t>(full_drive(sensor) / 2.0);
}

// Half readings from 40 to 180 and full readings from 140 up pass, limits included. A full reading
// has no upper limit.
bool SensorPassed(int half_reading, int full_reading) {
    return half_reading >= kLowestHalfReading && half_reading <= kHighestHalfReading &&
           full_reading >= kLowestFullReading;
}

std::optional<std::uint8_t> light_and_read(GXPCommands& commands, const Bytes& parameters) {
    const GxpReply reply = commands.send_command(Diagnostic::LightAndRead, parameters);
    // The reading is the first data byte, which stands at index 1 of the reply.
    return reply.ok_with(1) ? std::optional(reply[1]) : std::nullopt;
}

void LensResponseTest::InitSensors() {
    // Makes the next run read the calibration again, as the sensors created below replace those
    // that held it.
    calibrated_ = false;
    for (int slot = 0; slot < kLensSensors; ++slot) {
        Sensor& sensor = sensors_[slot].emplace(make_sensor(slot));
        if (is_through_sensor(slot)) {
            sensor.GainValue = 1;
            // The adjustments are indexed by colour counted from blue, so blue gets 0. An index
            // outside the three colours makes `at` throw.
            sensor.PWMAdjust = kThroughAdjustments.at(sensor.LedColourIndex - kBlueLed);
        }
    }
}

bool LensResponseTest::ReadSensorCalibration() {
    const GxpReply block = read_block(session_);
    // Also false when the port did not open or SYNC failed, because read_block then gives an empty
    // reply.
    calibrated_ = block.ok_with(kBlockBytesUsed);
    if (!calibrated_) {
        session_.prompts().warn(GetString(Text::CommunicationErrorWithValidator));
        return false;
    }
    for (int slot = 0; slot < kLensSensors; ++slot) {
        Sensor& sensor = sensors_[slot].value();
        sensor.WorkingPWM = block[block_bytes(slot).WorkingPWM];
        sensor.ADC = block[block_bytes(slot).ADC];
    }
    return true;
}

Verdict LensResponseTest::run(View& view) {
    if (!calibrated_ && !ReadSensorCalibration()) {
        return Verdict::NotTested;
    }
    const PortGuard port =
        begin_test(session_, {.sync_failure = Text::CommunicationErrorWithValidator});
    if (!port) {
        return Verdict::NotTested;
    }
    GXPCommands& commands = session_.commands();
    commands.set_retry_parameters(kPaperRetries);
    // Covers every return below. Being declared after the port guard, it runs before that guard is
    // destroyed.
    const ScopeExit restore([&] { commands.set_retry_parameters(kRetriesAfterwards); });
    const GxpReply start = commands.send_command(Diagnostic::StartLensTest);
    view.paper_wait_ended();
    if (start.is(gxp::Reply::CannotProcess)) {
        session_.prompts().warn(GetString(Text::TestEntryTimeout));
        return Verdict::NotTested;
    }
    const Verdict verdict = test_sensors(view);
    if (verdict != Verdict::NotTested) {
        commands.send_command(Diagnostic::EndLensTest);
    }
    return verdict;
}

Verdict LensResponseTest::test_sensors(View& view) {
    bool all_passed = true;
    for (int slot = 0; slot < kLensSensors; ++slot) {
        const Verdict verdict = test_sensor(slot, view);
        if (verdict == Verdict::NotTested) {
            return verdict;
        }
        view.sensor_judged(slot, verdict == Verdict::Pass);
        // A failure is remembered but the loop goes on, so that the view still gets a judgement
        // for the remaining sensors.
        all_passed = all_passed && verdict == Verdict::Pass;
    }
    return verdict_of(all_passed);
}

Verdict LensResponseTest::test_sensor(int slot, View& view) {
    const Sensor& sensor = sensors_[slot].value();
    view.sensor_started(slot);
    std::uint8_t half_reading = 0;
    std::uint8_t full_reading = 0;
    for (int step = 0; step < kPlotSteps; ++step) {
        process_events();
        if (view.stop_requested()) {
            return Verdict::NotTested;
        }
        const int step_of_pass = step % kStepsPerPass;
        const bool full = step_of_pass >= kFullDriveStep;
        std::uint8_t& latest = full ? full_reading : half_reading;
        // A pass has 32 steps: 0 to 14 at half drive and 15 to 31 at full drive. The sensor is
        // thus measured at steps 0, 15, 32 and 47 of the 64, and the steps between plot the latest
        // reading again.
        if (step_of_pass == 0 || step_of_pass == kFullDriveStep) {
            const std::uint8_t drive = full ? full_drive(sensor) : half_drive(sensor);
            const auto reading = light_and_read(
                session_.commands(), {sensor.CodeNumber, drive, sensor.GainValue, sensor.ADC});
            if (!reading) {
                // A missing reading counts against this sensor and does not end the run.
                return Verdict::Fail;
            }
            latest = *reading;
        }
        view.PlotReading(slot, latest);
    }
    // The second pass has overwritten the readings of the first, so the verdict rests on steps 32
    // and 47.
    return verdict_of(SensorPassed(half_reading, full_reading));
}

}  // namespace tessmark::diagnostics
