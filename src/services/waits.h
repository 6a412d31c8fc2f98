#pragma once

#include <chrono>
#include <functional>

/// Waits of the user-interface thread. All of them let window events run, and none of them spins.
namespace tessmark {

using Milliseconds = std::chrono::milliseconds;

/// Runs the window events that are pending now.
void process_events();

/// Returns after at least `duration`.
void pause_for(Milliseconds duration);

/// Tests `condition` now and then every `interval`. False when it has not held by `timeout`.
bool wait_until(const std::function<bool()>& condition, Milliseconds timeout,
                Milliseconds interval = Milliseconds(10));

/// Runs a blocking call on a worker thread, so that the windows stay alive, and returns when it has
/// ended. What it throws is thrown here. It must not touch anything that an event handler may.
/// Such calls are exchanges on the one port, so one inside another throws RuntimeError Internal.
void keep_alive(const std::function<void()>& blocking_call);

}  // namespace tessmark
