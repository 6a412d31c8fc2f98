#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <span>

#include "base/bytes.h"
#include "base/gxp_codes.h"
#include "linklib/codec/frame.h"
#include "linklib/corvalink.h"
#include "linklib/packet_log.h"
#include "platform/serial_port.h"

namespace tessmark::link {

/// The data of a reply, held without an allocation. Empty when there was none.
class Answer {
public:
    Answer() = default;
    explicit Answer(ByteView data);

    ByteView data() const { return {bytes_.data(), size_}; }
    bool is(gxp::Reply code) const { return size_ != 0 && bytes_[0] == code; }
    bool is_ok() const { return is(gxp::Reply::Ok); }

private:
    std::array<std::uint8_t, gxp::kMaxDataLength> bytes_{};
    std::size_t size_ = 0;
};

/// Where the reader thread meets the thread that waits for the device. Received bytes are taken
/// as packets, unless they are being captured or read in bulk. Every member is for any thread.
class Receiver {
public:
    explicit Receiver(PacketLog& log) : log_(log) {}

    // The reader's side.
    void port_opened();
    void take(ByteView bytes);
    void port_lost();

    // The abort flag ends every wait but that for a reply.
    void set_aborted(bool aborted);
    bool is_aborted() const;
    /// False when aborted.
    bool sleep_until(Deadline deadline);

    // Packets. A reply is accepted when it has the current sequence bit, and toggles it.
    std::uint8_t sequence() const;
    void set_sequence(std::uint8_t sequence);
    /// Forgets the last reply and gives the sequence bit for the request that is about to go out.
    std::uint8_t expect_reply(bool to_sync);
    std::optional<Answer> wait_reply(Deadline deadline);
    void copy_last_packet(ReplyPacket& record) const;

    // Raw capture. The echo cell holds the oldest byte; the others queue up behind it.
    void set_capturing(bool capturing);
    void empty_echo_cell();
    /// False at the deadline, when aborted and when the port is lost.
    bool wait_echo(std::uint8_t expected, Deadline deadline);
    /// Whether the capture holds `pattern`. A search that meets a carriage return empties it.
    bool verify(ByteView pattern, Bytes& captured);

    // Bulk read. `wait_bulk` must follow `start_bulk`, and lets go of the buffer.
    void start_bulk(std::span<std::uint8_t> buffer);
    bool wait_bulk(Deadline deadline);

private:
    void ParseRxByte(std::uint8_t byte);
    void capture(std::uint8_t byte);

    PacketLog& log_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool aborted_ = false;
    bool lost_ = false;

    FrameParser parser_;
    std::uint8_t sequence_ = 0;
    std::optional<Answer> reply_;

    bool capturing_ = false;
    std::deque<std::uint8_t> echoes_;
    Bytes captured_;

    /// The part of the caller's buffer that is still to be filled.
    std::optional<std::span<std::uint8_t>> bulk_;
};

}  // namespace tessmark::link
