/*
 * Tests the position sensors with a note and turns the reply into rows of text and verdict.
 * test_position_sensors talks to the validator and leaves the decoding to position_rows, which
 * needs no port; overall_verdict then sums up the rows. The model decides how many sensor bytes
 * the reply has, and with that where the timing value lies.
 */
#include "diagnostics/manual/position_sensors.h"

#include <algorithm>

#include "diagnostics/manual/sensor.h"
#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

constexpr RetryParameters kNoteRetries{.timeout_seconds = 20, .retries = 1};
constexpr std::string_view kNoPaper = "\xFF\xFF\xFF";
constexpr std::uint8_t kSawPaper = 1;
constexpr int kHighestFailingTiming = 10000;

struct RowTexts {
    Text passed;
    Text failed;
    const char* number = "";
    int passed_indent = 3;
};

constexpr int kFailedIndent = 3;
constexpr RowTexts kFront{Text::FrontSensorPassed, Text::FrontSensorFailed, "", 4};
constexpr RowTexts kStart{Text::StartSensorPassed, Text::StartSensorFailed};
constexpr RowTexts kRear{Text::RearSensorPassed, Text::RearSensorFailed};
// The model with two rear sensors numbers them, while kRear goes without a number.
constexpr RowTexts kFirstRear{Text::RearSensorPassed, Text::RearSensorFailed, "1", 4};
constexpr RowTexts kSecondRear{Text::RearSensorPassed, Text::RearSensorFailed, "2"};
constexpr RowTexts kTiming{Text::TimingSensorPassed, Text::TimingSensorFailed};

ResultRow row(const RowTexts& texts, bool passed) {
    // The indent depends on the verdict as well: a passed front sensor gets 4 spaces, a failed one
    // 3.
    const QString indent(passed ? texts.passed_indent : kFailedIndent, ' ');
    return {indent + GetString(passed ? texts.passed : texts.failed) + texts.number,
            verdict_of(passed)};
}

}  // namespace

std::vector<ResultRow> position_rows(const GxpReply& reply, const QString& ValidatorModel) {
    const ByteView data = reply.data();
    // Has to come before the length check: the marker is just three bytes, which would otherwise
    // count as too short and lose the timeout row.
    if (data.has_text(0, kNoPaper)) {
        return {{GetString(Text::FrontSensorTimeout), Verdict::Fail}};
    }
    const auto sensors = ValidatorModel == kZR3
                             ? std::vector{kFront, kStart, kRear}
                             : std::vector{kFront, kStart, kFirstRear, kSecondRear};
    const auto count = std::ssize(sensors);
    // One byte for each sensor is followed by a 16-bit timing value. A ZR3 reply thus needs 3 + 2
    // = 5 bytes, and the longer list needs 6.
    if (!data.holds(count, sizeof(std::uint16_t))) {
        return {};
    }
    std::vector<ResultRow> rows;
    rows.reserve(sensors.size() + 1);
    for (int sensor = 0; sensor < count; ++sensor) {
        rows.push_back(row(sensors[sensor], data[sensor] == kSawPaper));
    }
    // The timing value starts right after the sensor bytes, high byte first. 10000 still fails and
    // 10001 passes.
    rows.push_back(row(kTiming, data.be16(count) > kHighestFailingTiming));
    return rows;
}

bool ReadPositionCalibration(Session& session) {
    PortGuard port = open_reported(session);
    GXPCommands& commands = session.commands();
    commands.set_retry_parameters(kQuickRetries);
    // The chain stops at the first failure, so nothing is sent without an open port. The block
    // itself is not used, as an accepted reply is proof enough.
    const bool answers =
        port && commands.sync() && commands.send_command(gxp::Function::CalibrationData).ok();
    port.close();
    if (!answers) {
        session.prompts().warn(GetString(Text::CommunicationErrorWithValidator));
    }
    return answers;
}

std::vector<ResultRow> test_position_sensors(Session& session, const QString& ValidatorModel,
                                             const std::function<void()>& waiting) {
    PortGuard port = session.open_port();
    GXPCommands& commands = session.commands();
    if (!port || !commands.sync()) {
        return {};
    }
    // Set after SYNC, so that the 20 seconds meant for inserting a note apply to the test command
    // alone. The quick retries return as soon as it has been answered or given up.
    commands.set_retry_parameters(kNoteRetries);
    waiting();
    const GxpReply reply = commands.send_command(gxp::Diagnostic::PositionSensors);
    commands.set_retry_parameters(kQuickRetries);
    port.close();
    if (!reply.ok()) {
        session.prompts().warn(GetString(Text::FirmwareIncompatibleWithTest) + '\n' +
                               GetString(Text::UpdateToVersion106));
        return {};
    }
    auto rows = position_rows(reply, ValidatorModel);
    // An accepted reply can still be too short for the model, and that shows up as an empty
    // result.
    if (rows.empty()) {
        session.prompts().warn(GetString(Text::CommunicationErrorWithValidator));
    }
    return rows;
}

Verdict overall_verdict(const std::vector<ResultRow>& rows) {
    // Needed because all_of is true for an empty range, which would turn a test without results
    // into a pass.
    if (rows.empty()) {
        return Verdict::NotTested;
    }
    return verdict_of(std::all_of(rows.begin(), rows.end(), [](const ResultRow& result) {
        return result.verdict == Verdict::Pass;
    }));
}

}  // namespace tessmark::diagnostics
