#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "linklib/codec/packet_text.h"
#include "platform/private_log_file.h"

namespace tessmark::link {

/// What bytes are to the link. Download data is never taken for a command, and never logged, as
/// an option image holds keys and the PIN.
enum class Payload { Request, DownloadData };

/// The optional log of all traffic. It never shows a key or the PIN. For any thread.
class PacketLog {
public:
    /// On failure the log is off.
    bool open(const std::string& path);
    void close();

    /// `data` is what the packet `wire` carries.
    void sent_packet(ByteView wire, ByteView data, Payload payload);
    void sent_raw(ByteView bytes, Payload payload);
    void received(ByteView packet);
    void timed_out();

private:
    void write_sent(const LoggedBytes& packet);
    std::string heading(std::string_view label);
    void write(const std::string& text);

    std::mutex mutex_;
    FileStream file_{nullptr, std::fclose};
    std::chrono::steady_clock::time_point last_packet_;
    int counter_ = 0;
    bool last_sent_was_poll_ = false;
    /// A stray reply to an earlier request may come before the one that holds the secret.
    bool last_sent_read_secret_ = false;
    /// Counted, since a reply may come late, or twice after a resend.
    int secret_replies_due_ = 0;
};

}  // namespace tessmark::link
