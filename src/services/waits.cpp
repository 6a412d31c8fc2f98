#include "services/waits.h"

#include <future>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "base/runtime_error.h"
#include "base/scope_exit.h"

namespace tessmark {

void process_events() {
    QCoreApplication::processEvents();
}

void pause_for(Milliseconds duration) {
    const QDeadlineTimer deadline(duration, Qt::PreciseTimer);
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    // While the program is ending, event loops return at once; a device still needs its pause.
    QThread::msleep(deadline.remainingTime());
}

bool wait_until(const std::function<bool()>& condition, Milliseconds timeout,
                Milliseconds interval) {
    const QDeadlineTimer deadline(timeout, Qt::PreciseTimer);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        pause_for(std::min(interval, Milliseconds(deadline.remainingTime())));
    }
    return true;
}

void keep_alive(const std::function<void()>& blocking_call) {
    thread_local bool waiting = false;
    if (std::exchange(waiting, true)) {
        throw RuntimeError(ErrorNumber::Internal, "two exchanges overlap");
    }
    const ScopeExit done([] { waiting = false; });
    QEventLoop loop;
    auto worker = std::async(std::launch::async, [&] {
        const ScopeExit wake(
            [&] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
        blocking_call();
    });
    loop.exec();
    worker.get();
}

}  // namespace tessmark
