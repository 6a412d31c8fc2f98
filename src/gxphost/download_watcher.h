#pragma once

#include <functional>

#include <QTimer>

#include "gxphost/downloads.h"

namespace tessmark {

/// Runs one download at a time to the current port and address, and follows it on a timer. It
/// keeps the port lease from the start to the final code, so nothing else can get at the line.
///
///     const auto started = watcher_.start_file(path, {
///         .progress = [this](const DownloadProgress& now) { show(now); },
///         .finished = [this](std::int32_t code) { handle("Timer1_Timer", ..., [&] { ... }); }});
///     if (!started) { report(Global::DownloadResultName(started.failure)); }
///
/// A window refuses to close while `running()`. If the watcher is destroyed all the same, it aborts
/// the download and waits for the link library to let go, without calling anyone.
class DownloadWatcher {
public:
    /// Either may be empty. They come from the event loop, under the error trap.
    struct Observer {
        std::function<void(const DownloadProgress&)> progress;
        /// Once for a download that started, with DOWNLOAD_COMPLETE or a failure code. The port is
        /// closed and the watcher idle by then, so this may start the next download.
        std::function<void(std::int32_t code)> finished;
    };

    struct [[nodiscard]] Start {
        int block_count = 0;
        /// Why nothing was started; 0 when it was.
        std::int32_t failure = 0;

        explicit operator bool() const { return failure == 0; }
    };

    explicit DownloadWatcher(Session& session);
    DownloadWatcher(const DownloadWatcher&) = delete;
    DownloadWatcher& operator=(const DownloadWatcher&) = delete;
    ~DownloadWatcher();

    /// Firmware, a dataset or an option update. The file may be deleted as soon as this returns.
    Start start_file(const QString& path, Observer observer);
    /// A diagnostic program, or an option image with its program.
    Start start_ram_file(const QString& path, Observer observer);
    Start start_array(Bytes image, Observer observer);

    /// True from the beginning of a start until just before `finished` is called.
    bool running() const { return lease_ != nullptr; }
    /// For a sequence that goes on afterwards: lets window events run until the download has ended,
    /// and gives its final code, or the failure of the last start.
    std::int32_t wait();

private:
    Start start(const std::function<std::int32_t()>& starter, Observer observer);
    void look();

    Session& session_;
    QTimer timer_;
    PortLease lease_;
    Observer observer_;
    Bytes image_;
    int block_count_ = 0;
    std::int32_t final_code_ = PORT_OPEN_FAIL;
};

}  // namespace tessmark
