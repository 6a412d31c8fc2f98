/*
 * Lets the user-interface thread wait while window events go on. The timed waits, the blocking
 * calls and WaitDeadline all go through one backend for the whole process, so replacing it changes
 * them together. A deadline stores a moment of that backend's clock and has no meaning on another
 * clock.
 */
#include "services/waits.h"

#include <atomic>
#include <future>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "base/runtime_error.h"
#include "base/scope_exit.h"

namespace tessmark {
namespace {

class SystemBackend : public WaitBackend {
public:
    Milliseconds now() override {
        return std::chrono::duration_cast<Milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    void pause(Milliseconds duration) override {
        const QDeadlineTimer deadline(duration, Qt::PreciseTimer);
        QEventLoop loop;
        QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        // While the program is ending, event loops return at once; a device still needs its pause.
        QThread::msleep(deadline.remainingTime());
    }

    void run_blocking(const std::function<void()>& blocking_call) override {
        QEventLoop loop;
        auto worker = std::async(std::launch::async, [&] {
            // Wakes the loop even when the call throws. The quit is queued because the call may
            // end before exec has begun: a direct quit would then be lost and exec would not
            // return.
            const ScopeExit wake(
                [&] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
            blocking_call();
        });
        loop.exec();
        // Still waits for the call to end if the loop has returned early, as it does while the
        // program is ending.
        worker.get();
    }
};

SystemBackend system_backend;
std::atomic<WaitBackend*> current_backend = &system_backend;

WaitBackend& backend() {
    return *current_backend.load();
}

}  // namespace

void use_wait_backend(WaitBackend* backend) {
    current_backend = backend == nullptr ? &system_backend : backend;
}

WaitDeadline::WaitDeadline(Milliseconds span) : end_(backend().now() + span) {}

WaitDeadline WaitDeadline::never() {
    return {};
}

bool WaitDeadline::has_expired() const {
    return end_ && backend().now() >= *end_;
}

Milliseconds WaitDeadline::remaining() const {
    if (!end_) {
        return Milliseconds::max();
    }
    return std::max(*end_ - backend().now(), Milliseconds::zero());
}

void process_events() {
    QCoreApplication::processEvents();
}

void pause_for(Milliseconds duration) {
    backend().pause(duration);
}

bool wait_until(const std::function<bool()>& condition, Milliseconds timeout,
                Milliseconds interval) {
    const WaitDeadline deadline(timeout);
    // The condition is tested before the deadline, so a timeout of 0 still tests it once. The last
    // pause is cut to the time left: 25 ms at an interval of 10 pauses for 10, 10 and 5, and then
    // tests a last time.
    while (!condition()) {
        if (deadline.has_expired()) {
            return false;
        }
        pause_for(std::min(interval, deadline.remaining()));
    }
    return true;
}

void keep_alive(const std::function<void()>& blocking_call) {
    thread_local bool waiting = false;
    // An event handler that runs during the wait can get here again on the same thread. It throws
    // before the guard below exists, so the flag of the outer call stays set.
    if (std::exchange(waiting, true)) {
        throw RuntimeError(ErrorNumber::Internal, "two exchanges overlap");
    }
    const ScopeExit done([] { waiting = false; });
    backend().run_blocking(blocking_call);
}

}  // namespace tessmark
