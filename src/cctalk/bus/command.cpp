#include "cctalk/bus/command.h"

#include "standins/prv_serial/plain_port.h"

namespace tessmark::ccTalk {
namespace {

using namespace std::chrono_literals;

constexpr std::int32_t kBaud = 9600;
constexpr auto kReplyWindow = 1s;
/// The longest gap between two bytes of one packet.
constexpr auto kQuietTime = 50ms;

/// A damaged length byte can leave the device still talking, and the next try must not cut in.
void wait_for_quiet(PlainPort& port) {
    const Deadline limit = deadline_in(kReplyWindow);
    while (port.read(1, deadline_in(kQuietTime)) && std::chrono::steady_clock::now() < limit) {
    }
}

}  // namespace

void cctCommand::SendCommand(std::uint8_t port_number, const cctDevice& device) {
    build_packet(device);
    TimeOut = true;
    PlainPort port(port_number, kBaud);
    if (!port.is_open()) {
        return;
    }
    port.send(PacketData);
    CommandEcho = port.read(TxLength(), deadline_in(kReplyWindow)).value_or(Bytes());
    receive(port, device);
    if (!TimeOut && !CheckSumStatus) {
        wait_for_quiet(port);
    }
    reply = true;
}

void cctCommand::SendNSCommand(std::uint8_t port_number, const cctDevice& device) {
    build_packet(device);
    PlainPort port(port_number, kBaud);
    if (port.is_open()) {
        port.send(PacketData);
    }
}

void cctCommand::build_packet(const cctDevice& device) {
    reply = false;
    CheckSumStatus = false;
    CommandEcho.clear();
    ReplyPacket.clear();
    NoEncryptData = SealPacket(device, header, ByteView(DataToSend).slice(0, dataLength));
    PacketData = encrypt_packet(device, NoEncryptData);
}

void cctCommand::receive(PlainPort& port, const cctDevice& device) {
    const auto start = port.read(kSourceAt, deadline_in(kReplyWindow));
    if (!start) {
        return;
    }
    ReplyPacket = *start;
    ReplyDataLength = ReplyPacket[kLengthAt];
    if (ReplyDataLength <= kLongestReplyData) {
        const auto rest =
            port.read(ReplyDataLength + kFrameBytes - kSourceAt, deadline_in(kReplyWindow));
        if (!rest) {
            return;
        }
        append(ReplyPacket, *rest);
        ReplyPacket = DecryptReply(device, ReplyPacket);
    }
    TimeOut = false;
    CheckSumStatus = CheckReplyChecksum(device, ReplyPacket);
}

bool cctCommand::acknowledged() const {
    return answered() && Header{ReplyPacket[kHeaderAt]} == Header::Acknowledge;
}

ByteView cctCommand::reply_data() const {
    return acknowledged() ? ByteView(ReplyPacket).slice(kDataAt, ReplyDataLength) : ByteView();
}

std::int32_t ReplyDataToLong(const cctCommand& command) {
    Bytes data = command.reply_data().to_bytes();
    data.resize(sizeof(std::int32_t));
    const std::uint32_t value = ByteView(data).be32(0);
    return std::in_range<std::int32_t>(value) ? static_cast<std::int32_t>(value) : 0;
}

QString ReplyDataToText(const cctCommand& command) {
    const ByteView data = command.reply_data();
    return from_latin1(data.text(0, data.length()));
}

}  // namespace tessmark::ccTalk
