#include "linklib/packet_log.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <utility>

#include <fmt/chrono.h>

#include "base/gxp_codes.h"
#include "linklib/codec/frame.h"

namespace tessmark::link {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSeparatorWidth = 80;
constexpr std::array<std::uint8_t, 3> kSecretEepromBlocks{1, 30, 31};
constexpr int kFunctionEnd = 3;
constexpr int kEepromAction = 3;
constexpr int kEepromBlock = 4;

bool calls(ByteView data, gxp::Group group, std::uint8_t function) {
    return data.holds(0, kFunctionEnd) && data[0] == gxp::Command::Expansion &&
           data[1] == gxp::byte_of(group) && data[2] == function;
}

bool names_secret_block(ByteView data) {
    return calls(data, gxp::Group::Engineering, gxp::byte_of(gxp::Function::Eeprom)) &&
           data.holds(kEepromBlock, 1) &&
           std::count(kSecretEepromBlocks.begin(), kSecretEepromBlocks.end(), data[kEepromBlock]) !=
               0;
}

bool reads_secret(ByteView data) {
    return names_secret_block(data) && data[kEepromAction] == gxp::kRead;
}

/// How much of the packet may be shown. The CRC of a secret would give a short one away.
std::int64_t shown_part(ByteView data, Payload payload) {
    if (payload == Payload::DownloadData) {
        return kDataOffset;
    }
    if (names_secret_block(data) && !reads_secret(data)) {
        return kDataOffset + kEepromBlock + 1;
    }
    if (calls(data, gxp::Group::Encrypted, gxp::byte_of(gxp::EncryptedFunction::FixedKey))) {
        return kDataOffset + kFunctionEnd;
    }
    return LoggedBytes::kAll;
}

}  // namespace

bool PacketLog::open(const std::string& path) {
    const std::lock_guard lock(mutex_);
    file_ = open_private_log_file(path);
    last_packet_ = Clock::now();
    counter_ = 0;
    return file_ != nullptr;
}

void PacketLog::close() {
    const std::lock_guard lock(mutex_);
    file_.reset();
}

void PacketLog::sent_packet(ByteView wire, ByteView data, Payload payload) {
    const std::lock_guard lock(mutex_);
    if (file_) {
        const bool is_request = payload == Payload::Request;
        last_sent_was_poll_ = is_request && data[0] == gxp::Command::Poll;
        last_sent_read_secret_ = is_request && reads_secret(data);
        secret_replies_due_ += last_sent_read_secret_ ? 1 : 0;
        write_sent({wire, shown_part(data, payload)});
    }
}

void PacketLog::sent_raw(ByteView bytes, Payload payload) {
    if (payload == Payload::Request && bytes.holds(kDataOffset, 1)) {
        sent_packet(bytes, bytes.from(kDataOffset), payload);
        return;
    }
    const std::lock_guard lock(mutex_);
    if (file_) {
        last_sent_was_poll_ = false;
        write_sent({bytes, payload == Payload::Request ? LoggedBytes::kAll : 0});
    }
}

void PacketLog::received(ByteView packet) {
    const std::lock_guard lock(mutex_);
    if (!file_) {
        return;
    }
    LoggedBytes logged{packet};
    if (last_sent_read_secret_ || secret_replies_due_ > 0) {
        secret_replies_due_ = std::max(secret_replies_due_ - 1, 0);
        logged.shown = kDataOffset + 1;
    }
    write(heading("Received packet:      +") + received_packet_text(logged, last_sent_was_poll_) +
          "   \n");
}

void PacketLog::timed_out() {
    const std::lock_guard lock(mutex_);
    if (file_) {
        write(" << !!! NO REPLY MONITORED !!! >>\n");
    }
}

void PacketLog::write_sent(const LoggedBytes& packet) {
    write(fmt::format("{}\nPacket sequence number: {} Datestamp: {:%m/%d/%y %H:%M:%S}\n{}{}",
                      std::string(kSeparatorWidth, '-'), counter_++,
                      fmt::localtime(std::time(nullptr)), heading("Transmit packet:      +"),
                      sent_packet_text(packet)));
}

std::string PacketLog::heading(std::string_view label) {
    const auto now = Clock::now();
    const auto gap = now - std::exchange(last_packet_, now);
    return fmt::format("{}{} ms\n", label, gap / std::chrono::milliseconds(1));
}

void PacketLog::write(const std::string& text) {
    std::fputs(text.c_str(), file_.get());
    std::fflush(file_.get());
}

}  // namespace tessmark::link
