/*
 * Reads the calibration block of a validator, judges the listed sensors by it, and has the
 * validator calibrate itself anew on paper. For showing, NewData fetches the block with GetCal,
 * refills the sensor slots, copies the bytes in with FormatData and turns the slots into rows. For
 * renewal, reinitialise leaves diagnostics mode, resets and calibrates, and NewData runs again
 * once the validator has reported that it is ready. The slots are held by reference, so the values
 * and the verdicts in Status are shared with whoever owns them.
 */
#include "diagnostics/manual/calibration_data.h"

#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

using gxp::Diagnostic;
using gxp::Function;

constexpr int kBlockBytesDecoded = 134;
constexpr int kListedSensors = 21;
constexpr int kFrontSensor = 18;
constexpr int kLowestValue = 5;
constexpr int kHighestValue = 250;
constexpr int kFirstVersionThatRecalibrates = 105;

// Both limits are themselves allowed: 5 and 250 are in range, 4 and 251 are not. A value that does
// not count keeps its number for display but is never marked.
CalibrationValue judged(std::uint8_t value, bool counts) {
    return {value, counts && (value < kLowestValue || value > kHighestValue)};
}

}  // namespace

QStringList CalibrationRow::cells() const {
    QStringList result{name};
    for (const CalibrationValue& cell : values) {
        result << QString::number(cell.value);
    }
    return result << GetString(passed ? Text::CalibrationPass : Text::CalibrationFail);
}

// The paper values count for every slot, the initial drive for every slot but 18, and the working
// drive for the lens sensors alone. A working drive of 0 at slot 18 therefore does not fail that
// sensor.
CalibrationRow calibration_row(int slot, const Sensor& sensor) {
    const std::array values{judged(sensor.PaperTgt, true), judged(sensor.PaperAch, true),
                            judged(sensor.InitPWM, slot != kFrontSensor),
                            judged(sensor.WorkingPWM, slot < kLensSensors)};
    return {sensor.long_name(), values,
            std::none_of(values.begin(), values.end(),
                         [](const CalibrationValue& cell) { return cell.out_of_range; })};
}

void CalibrationData::NewData() {
    rows_.clear();
    view_.show_rows(rows_);
    const auto block = GetCal();
    // Runs even without a block, to drop the values of an earlier read. It must come before
    // FormatData and the loop below, which both need a sensor in the slot.
    Initdata();
    if (block) {
        FormatData(*block);
    }
    for (int slot = 0; slot < kListedSensors; ++slot) {
        Sensor& sensor = sensors_[slot].value();
        sensor.Status = rows_.emplace_back(calibration_row(slot, sensor)).passed;
    }
    view_.show_rows(rows_);
}

std::optional<GxpReply> CalibrationData::GetCal() {
    PortGuard port = open_reported(session_);
    if (!port) {
        return std::nullopt;
    }
    GXPCommands& commands = session_.commands();
    commands.sync();
    commands.send_command(Function::CalibrationByte);
    GxpReply block = commands.send_command(Function::CalibrationData);
    // Sent, and the port closed, before the block is checked, so that a short block ends the
    // exchange in the same way as a complete one.
    commands.send_command(gxp::Command::SetupRequest);
    port.close();
    if (!block.ok_with(kBlockBytesDecoded)) {
        session_.prompts().warn(GetString(Text::CommunicationErrorWithValidator));
        return std::nullopt;
    }
    return block;
}

void CalibrationData::Initdata() {
    for (int slot = 0; slot < kSensorSlots; ++slot) {
        sensors_[slot] = make_sensor(slot);
    }
}

void CalibrationData::FormatData(const GxpReply& block) {
    for (int slot = 0; slot < kSensorSlots; ++slot) {
        const BlockBytes bytes = block_bytes(slot);
        Sensor& sensor = sensors_[slot].value();
        sensor.PaperTgt = block[bytes.PaperTgt];
        sensor.PaperAch = block[bytes.PaperAch];
        sensor.InitPWM = block[bytes.InitPWM];
        sensor.WorkingPWM = block[bytes.WorkingPWM];
    }
}

Table CalibrationData::table() const {
    Table result;
    for (const CalibrationRow& row : rows_) {
        result.push_back(row.cells());
    }
    return result;
}

bool CalibrationData::reinitialise(Milliseconds limit) {
    if (!confirm_recalibration(session_.prompts(), Text::NeedWhitePaper)) {
        return true;
    }
    PortGuard port = open_reported(session_);
    const auto version = port ? read_supported_version(port) : std::nullopt;
    if (!version) {
        return true;
    }
    // Cleared only at this point, so that a refusal or firmware below 105 leaves the rows on
    // screen as they were.
    rows_.clear();
    view_.show_rows(rows_);
    GXPCommands& commands = session_.commands();
    commands.send_command(Diagnostic::Leave);
    if (!commands.sync()) {
        port.close();
        session_.prompts().fail(GetString(Text::ValidatorNotFound));
        // The one way to false: the mode has been left, and without an answer it cannot be entered
        // again.
        return false;
    }
    commands.send_command(gxp::Command::Reset);
    sync_after_restart(commands);
    calibrate(port, *version, limit);
    if (port) {
        commands.send_command(Diagnostic::Enter);
    }
    return true;
}

std::optional<int> CalibrationData::read_supported_version(PortGuard& port) {
    session_.commands().sync();
    const auto firmware = read_older_firmware_text(session_.commands());
    if (firmware && version_of(*firmware) >= kFirstVersionThatRecalibrates) {
        return version_of(*firmware);
    }
    // Closed on failure before either message appears. The caller sees just the missing version
    // and needs no cleanup.
    port.close();
    if (firmware) {
        session_.prompts().inform(GetString(Text::FirmwareLacksFunction) + '\n' +
                                  GetString(Text::UpdateToLatestVersion));
    } else {
        session_.prompts().fail(GetString(Text::ReadCommandError));
    }
    return std::nullopt;
}

void CalibrationData::calibrate(PortGuard& port, int version, Milliseconds limit) {
    const bool reports_ready = version >= kFirstVersionThatReportsReady;
    view_.offer_get_data(!reports_ready);
    show_paper_instruction(session_, version);
    if (!start_recalibration(session_, port) || !reports_ready) {
        return;
    }
    view_.show_waiting(true);
    const bool ready =
        wait_for_calibration(session_, limit, [this] { return view_.stop_requested(); });
    view_.show_waiting(false);
    if (ready) {
        NewData();
        // NewData closed the port through GetCal, but reinitialise needs an open one to enter
        // diagnostics mode again.
        port = open_reported(session_);
    }
}

}  // namespace tessmark::diagnostics
