#pragma once

#include "diagnostics/exchanges.h"
#include "services/waits.h"

/// The steps of a re-initialisation with calibration paper that both families share. Those that
/// talk to the validator need the port open.
namespace tessmark::diagnostics {

/// From this firmware version on, a validator tells when its new calibration is ready.
inline constexpr int kFirstVersionThatReportsReady = 106;
/// Time enough to find the paper and feed it.
inline constexpr Milliseconds kLongestCalibration = std::chrono::minutes(2);

/// The version of a firmware text, times 100; 0 when the text names none.
int version_of(const QString& firmware_text);

/// Warns of the wrong paper, naming the right one with `paper`. True for Yes.
bool confirm_recalibration(Prompts& prompts, Text paper);

/// Gives a validator that is restarting a few chances to answer.
void sync_after_restart(GXPCommands& commands);

void show_paper_instruction(Session& session, int version);

/// A refusal is reported, after `port` has been closed.
bool start_recalibration(Session& session, PortGuard& port);

/// Whether the new calibration became ready. Running out of time is reported, a stop is not.
bool wait_for_calibration(Session& session, Milliseconds limit, const StopRequest& stop_requested);

}  // namespace tessmark::diagnostics
