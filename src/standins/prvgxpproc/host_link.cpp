#include "standins/prvgxpproc/host_link.h"

#include <algorithm>
#include <array>

#include "base/gxp_codes.h"
#include "linklib/codec/frame.h"
#include "standins/prvgxpproc/cipher/packet_cipher.h"
#include "standins/prvgxpproc/halves.h"

namespace tessmark::egxp {
namespace {

constexpr std::chrono::seconds kWriteLimit{1};

/// A device that cannot read a request can only refuse it in the clear. Nothing else is believed
/// without a tag, least of all an OK.
bool is_plain_refusal(ByteView reply) {
    return reply.size() == 1 && gxp::is_generic_reply(reply[0]) && reply[0] != gxp::Reply::Ok;
}

}  // namespace

std::optional<EGXPStatus> HostLink::open(const EGXPCommandRecord& record) {
    if (!port_ || port_->is_lost()) {
        close();
        port_ = SerialPort::open(record.port);
        port_number_ = record.port;
    } else if (port_number_ != record.port) {
        return EGXP_PORT_ALREADY_OPEN;
    }
    if (!port_ || !port_->configure(record.baud, StopBits::Two)) {
        close();
        return EGXP_PORT_ERROR;
    }
    return std::nullopt;
}

Response HostLink::send(const EGXPCommandRecord& record) {
    const ByteView command(record.command, record.command_length);
    if (!port_) {
        return {EGXP_PORT_ERROR};
    }
    if (command.empty()) {
        return {EGXP_PACKET_ERROR};
    }
    return record.encrypt == 1 ? exchange_encrypted(record, command) : exchange(record, command);
}

Response HostLink::exchange_encrypted(const EGXPCommandRecord& record, ByteView command) {
    if (joined(record.negotiated_key) == 0) {
        return {EGXP_PACKET_ERROR};
    }
    const PacketCipher cipher(joined(record.fixed_key), joined(record.negotiated_key));
    Response response =
        exchange(record, cipher.seal(Direction::ToDevice, {++counter_, command.to_bytes()}));
    if (response.status != EGXP_REPLY_RECEIVED || is_plain_refusal(response.data)) {
        return response;
    }
    const auto reply = cipher.open(Direction::ToHost, response.data);
    if (!reply || reply->counter != counter_) {
        return {EGXP_PACKET_ERROR};
    }
    return {EGXP_REPLY_RECEIVED, reply->data};
}

Response HostLink::exchange(const EGXPCommandRecord& record, ByteView data) {
    if (!link::fits_frame(data)) {
        return {EGXP_PACKET_ERROR};
    }
    if (data[0] == gxp::Command::Sync) {
        sequence_ = link::kSequenceBit;
    }
    const link::Frame frame(record.address | sequence_, data);
    port_->discard_input();
    for (int attempt = 0; attempt < std::max<int>(record.retry_level, 1); ++attempt) {
        if (!port_->write(frame.wire_bytes(), deadline_in(kWriteLimit))) {
            return {EGXP_PORT_ERROR};
        }
        if (auto reply = read_reply(deadline_in(std::chrono::milliseconds(record.timeout_ms)))) {
            sequence_ ^= link::kSequenceBit;
            return {EGXP_REPLY_RECEIVED, std::move(*reply)};
        }
    }
    return {port_->is_lost() ? EGXP_PORT_ERROR : EGXP_TIMED_OUT};
}

std::optional<Bytes> HostLink::read_reply(Deadline deadline) {
    link::FrameParser parser;
    std::array<std::uint8_t, link::kMaxFrameSize> buffer{};
    std::size_t count = 0;
    do {
        count = port_->read(buffer, deadline);
        for (const std::uint8_t byte : ByteView(buffer.data(), count)) {
            if (parser.feed(byte) && parser.sequence() == sequence_) {
                return parser.data().to_bytes();
            }
        }
    } while (count != 0 && std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

}  // namespace tessmark::egxp
