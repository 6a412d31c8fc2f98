#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "linklib/codec/download_plan.h"
#include "linklib/download/download.h"
#include "linklib/link.h"

namespace tessmark::link {

/// All that Corvalink keeps between calls, and the rule that one activity has the port at a time.
class Library {
public:
    static constexpr std::int32_t kNoOverride = -1;

    struct Settings {
        std::atomic<std::int32_t> address_override = kNoOverride;
        std::atomic<std::uint8_t> option_flag = 0;
        std::atomic<bool> down_speed = true;
        std::atomic<bool> close_mode = false;
    };

    /// Ends a running download and closes the port.
    ~Library();

    Link& link() { return link_; }
    Settings& settings() { return settings_; }
    const Progress& progress() const { return progress_; }

    /// Gives the result of `action`, which has the port to itself. While a download has the port,
    /// and if `action` throws, gives `refused`.
    template <class Action>
    std::int32_t with_port(std::int32_t refused, Action action) noexcept {
        try {
            const std::lock_guard lock(callers_);
            return downloading_ ? refused : action();
        } catch (const std::exception&) {
            return refused;
        }
    }

    // The rest is called from within `with_port`.

    bool open_port(int number);
    /// Shows the boxes about a port that has refused its settings.
    void report_settings_refused(const char* text);
    void command(ReplyPacket& reply, const CommandPacket& request);
    std::int32_t download_file(const char* path, DownloadSource source, int port);
    std::int32_t download_array(std::uint8_t* image, int port);
    std::int32_t read_bulk(int port, std::uint32_t address, std::span<std::uint8_t> buffer);

private:
    std::uint8_t address_or(std::uint8_t fallback) const;
    bool change_to_port(int number);
    std::optional<DownloadResultCode> connect(int port);
    void prepare_download();
    /// `owned` holds `image` unless the caller does. It is kept only once a worker is sure to
    /// start, as another download may begin while the box about a port that will not open is shown.
    std::int32_t start_download(std::span<std::uint8_t> image, DownloadSource source, int port,
                                Bytes owned);
    void work(DownloadKind kind, const Download& download) noexcept;

    Link link_;
    Settings settings_;
    Progress progress_;
    /// Recursive, since a window may call again while one of our boxes is open.
    std::recursive_mutex callers_;
    std::atomic<bool> downloading_ = false;
    Bytes file_image_;
    std::thread worker_;
};

}  // namespace tessmark::link
