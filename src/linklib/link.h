#pragma once

#include <atomic>
#include <chrono>
#include <mutex>

#include "linklib/codec/frame.h"
#include "linklib/corvalink.h"
#include "linklib/packet_log.h"
#include "linklib/port.h"
#include "linklib/receiver.h"
#include "platform/message_box.h"

namespace tessmark::link {

/// The caption of the boxes about the line and the device.
inline constexpr const char* kCommsCaption = "Set Comms";

/// The line to the validator: command exchanges and raw writes, logged. One thread has it at a
/// time; `log`, `receiver`, the messages and `copy_last_sent` are for any thread.
class Link {
public:
    PacketLog& log() { return log_; }
    Receiver& receiver() { return receiver_; }
    Port& port() { return port_; }

    void set_messages(bool on) { messages_ = on; }
    /// Blocks until the box is closed. Does nothing while messages are off.
    void show(const MessageBox& box) const;

    void set_retries(RetryParameters retries) { retries_ = retries; }
    /// Sends one packet, and again after each time-out until the retries are used up or the abort
    /// flag is set. Data that does not fit a packet is not sent.
    Answer exchange(std::uint8_t address, ByteView data, Payload payload = Payload::Request);
    void copy_last_sent(ReplyPacket& record) const;

    bool write_raw(ByteView bytes);
    /// See `Port::write_and_drain`.
    bool write_raw_and_drain(ByteView bytes, Payload payload, std::chrono::milliseconds limit);

private:
    void SendPacket(std::uint8_t address, ByteView data, Payload payload);
    /// Writes the last packet as it is. `data` and `payload` tell the log what it may show.
    void ResendPacket(ByteView data, Payload payload);
    Answer WaitReply(ByteView data, Payload payload);

    PacketLog log_;
    Receiver receiver_{log_};
    Port port_{receiver_};
    std::atomic<bool> messages_ = true;
    RetryParameters retries_{.timeout_seconds = 1, .retries = 5};
    mutable std::mutex last_sent_mutex_;
    Frame last_sent_;
};

}  // namespace tessmark::link
