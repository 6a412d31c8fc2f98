#include "linklib/link.h"

namespace tessmark::link {

void Link::show(const MessageBox& box) const {
    if (messages_) {
        show_message_box(box);
    }
}

Answer Link::exchange(std::uint8_t address, ByteView data, Payload payload) {
    if (!port_.is_open() || !fits_frame(data)) {
        return {};
    }
    SendPacket(address, data, payload);
    return WaitReply(data, payload);
}

void Link::SendPacket(std::uint8_t address, ByteView data, Payload payload) {
    // A block that happens to begin like SYNC must not repeat the sequence bit: the device would
    // take it for a resend and drop it.
    const bool is_sync = payload == Payload::Request && data[0] == gxp::Command::Sync;
    const Frame frame(address | receiver_.expect_reply(is_sync), data);
    {
        const std::lock_guard lock(last_sent_mutex_);
        last_sent_ = frame;
    }
    ResendPacket(data, payload);
}

void Link::ResendPacket(ByteView data, Payload payload) {
    log_.sent_packet(last_sent_.wire_bytes(), data, payload);
    port_.WritePort(last_sent_.wire_bytes());
}

Answer Link::WaitReply(ByteView data, Payload payload) {
    const std::chrono::seconds timeout(retries_.timeout_seconds);
    for (int resends = 0;; ++resends) {
        if (const auto answer = receiver_.wait_reply(deadline_in(timeout))) {
            return *answer;
        }
        log_.timed_out();
        if (resends >= retries_.retries || receiver_.is_aborted()) {
            return {};
        }
        ResendPacket(data, payload);
    }
}

void Link::copy_last_sent(ReplyPacket& record) const {
    const std::lock_guard lock(last_sent_mutex_);
    record.length = static_cast<std::uint8_t>(last_sent_.plain_size());
    ByteEditor(record.data).set_bytes(0, last_sent_.wire_bytes().slice(0, record.length));
}

bool Link::write_raw(ByteView bytes) {
    if (port_.is_open()) {
        log_.sent_raw(bytes, Payload::Request);
    }
    return port_.WritePort(bytes);
}

bool Link::write_raw_and_drain(ByteView bytes, Payload payload, std::chrono::milliseconds limit) {
    log_.sent_raw(bytes, payload);
    return port_.write_and_drain(bytes, limit);
}

}  // namespace tessmark::link
