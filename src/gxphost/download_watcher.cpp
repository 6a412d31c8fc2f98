#include "gxphost/download_watcher.h"

#include <QThread>

#include "base/scope_exit.h"
#include "services/error_trap.h"
#include "services/waits.h"

namespace tessmark {
namespace {

constexpr Milliseconds kLookInterval(50);

}  // namespace

DownloadWatcher::DownloadWatcher(Session& session) : session_(session) {
    timer_.setInterval(kLookInterval);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        trap_errors(session_.prompts(), in_module("DownloadWatcher", "look"), [this] { look(); });
    });
}

DownloadWatcher::~DownloadWatcher() {
    if (!timer_.isActive()) {
        return;
    }
    timer_.stop();
    // Every wait of a worker has a limit, so this ends. Window events must not run here, since
    // their handlers may belong to a window that is half destroyed. So the worker must not wait for
    // a message box either.
    session_.link().SetMessageMode(0);
    while (session_.commands().download_running()) {
        session_.link().GXPKillWaitTime();
        QThread::msleep(kLookInterval.count());
    }
    session_.link().SetMessageMode(1);
}

DownloadWatcher::Start DownloadWatcher::start_file(const QString& path, Observer observer) {
    return start([&] { return Declare::DownloadFileToDevice(session_, path, session_.ComPort); },
                 std::move(observer));
}

DownloadWatcher::Start DownloadWatcher::start_ram_file(const QString& path, Observer observer) {
    return start([&] { return Declare::DownloadRamFileToDevice(session_, path, session_.ComPort); },
                 std::move(observer));
}

DownloadWatcher::Start DownloadWatcher::start_array(Bytes image, Observer observer) {
    const auto starter = [&] {
        image_ = std::move(image);
        return Declare::DownloadArrayToDevice(session_, image_, session_.ComPort);
    };
    return start(starter, std::move(observer));
}

DownloadWatcher::Start DownloadWatcher::start(const std::function<std::int32_t()>& starter,
                                              Observer observer) {
    if (running()) {
        return {.failure = PORT_OPEN_FAIL};
    }
    PortGate& gate = session_.port_gate();
    lease_ = gate.busy() ? gate.current() : gate.try_acquire();
    const ScopeExit release_unless_started([this] {
        if (!timer_.isActive()) {
            lease_.reset();
        }
    });
    const std::int32_t result = starter();
    if (is_final(result)) {
        final_code_ = result;
        return {.failure = result};
    }
    block_count_ = result;
    observer_ = std::move(observer);
    timer_.start();
    return {.block_count = result};
}

void DownloadWatcher::look() {
    const std::int32_t word = session_.commands().download_word();
    if (!is_final(word)) {
        DownloadProgress progress{.block = word, .block_count = block_count_};
        session_.link().GetRamDownloadStatus(&progress.ram);
        if (observer_.progress) {
            observer_.progress(progress);
        }
        return;
    }
    timer_.stop();
    final_code_ = word;
    image_ = {};
    lease_.reset();
    // The observer may destroy this watcher, or hand it another observer.
    if (const Observer observer = std::exchange(observer_, {}); observer.finished) {
        observer.finished(word);
    }
}

std::int32_t DownloadWatcher::wait() {
    while (timer_.isActive()) {
        pause_for(kLookInterval);
    }
    return final_code_;
}

}  // namespace tessmark
