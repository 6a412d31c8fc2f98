/*
 * Small steps that a recalibration is put together from: read the firmware version, ask the user,
 * send the command, then poll until the new calibration can be read. They keep no state; the
 * caller passes the session and the open port from one to the next.
 */
#include "diagnostics/recalibration.h"

#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

constexpr int kVersionOffset = 4;
constexpr int kSyncAttempts = 6;
constexpr Milliseconds kReadyPollInterval(200);

}  // namespace

int version_of(const QString& firmware_text) {
    const QString version =
        firmware_text.mid(kVersionOffset, 1) + '.' + firmware_text.mid(kVersionOffset + 1, 2);
    // For "ABCD115" the text becomes "1.15". Times 100 that can fall just below 115 in binary
    // floating point, so it is rounded, not cut off.
    return round_to<int>(leading_number(version) * 100);
}

bool confirm_recalibration(Prompts& prompts, Text paper) {
    const QStringList lines{GetString(Text::OnlyIfInstructed), GetString(paper),
                            GetString(Text::OtherPaperWarning)};
    return prompts.answers_yes(lines.join('\n'));
}

// Returns at the first answer. After six failures it returns just the same, without telling the
// caller.
void sync_after_restart(GXPCommands& commands) {
    for (int attempt = 0; attempt < kSyncAttempts; ++attempt) {
        if (commands.sync()) {
            return;
        }
    }
}

void show_paper_instruction(Session& session, int version) {
    QStringList lines{GetString(Text::EnterCalibrationPaper)};
    // Version 0, from a text that names none, counts as older than 106.
    if (version < kFirstVersionThatReportsReady) {
        lines << GetString(Text::WaitForGreenLed) << GetString(Text::WaitForGreenLed);
    }
    session.prompts().ask(
        {lines.join('\n'), Icon::Information, Buttons::Ok, session.program_folder()});
}

bool start_recalibration(Session& session, PortGuard& port) {
    const bool started = session.commands().send_command(gxp::Function::Recalibrate).ok();
    if (!started) {
        port.close();
        session.prompts().fail(GetString(Text::InitialiseCommandError));
    }
    return started;
}

bool wait_for_calibration(Session& session, Milliseconds limit, const StopRequest& stop_requested) {
    bool ready = false;
    // A stop also ends the wait, so only `ready` tells it from success; a false wait_until means
    // that time ran out.
    const auto ended = [&] {
        ready = session.commands().send_command(gxp::Function::CalibrationData).ok();
        return ready || stop_requested();
    };
    if (!wait_until(ended, limit, kReadyPollInterval)) {
        session.prompts().fail(GetString(Text::CalibrationTimedOut));
    }
    return ready;
}

}  // namespace tessmark::diagnostics
