#pragma once

#include <chrono>
#include <functional>
#include <optional>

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

/// What the waits above and `WaitDeadline` rest on. The program's goes by the system's steady clock
/// and runs blocking calls on a worker thread. A process whose device answers at once, as a test's
/// scripted one does, puts in its own: time that passes only as it is waited for, and blocking
/// calls that run where they are made.
class WaitBackend {
public:
    virtual ~WaitBackend() = default;
    /// Steady time since some start.
    virtual Milliseconds now() = 0;
    /// Lets `duration` pass, and with it the window events.
    virtual void pause(Milliseconds duration) = 0;
    /// Returns when the call has ended, and throws what it throws.
    virtual void run_blocking(const std::function<void()>& blocking_call) = 0;
};

/// The backend of all later waits of the process; null for the system's.
void use_wait_backend(WaitBackend* backend);

/// A moment of the waits' clock, for a loop on a device that must end.
class WaitDeadline {
public:
    explicit WaitDeadline(Milliseconds span);
    /// One that never expires.
    static WaitDeadline never();

    bool has_expired() const;
    /// 0 once expired.
    Milliseconds remaining() const;

private:
    WaitDeadline() = default;

    std::optional<Milliseconds> end_;
};

}  // namespace tessmark
