#include "cctalk/bus/traffic_text.h"
#include "cctalk/tool/channel_table.h"
#include "cctalk/tool/event_names.h"
#include "support/fuzzing.h"

using namespace tessmark;
using namespace tessmark::ccTalk;

namespace {

using tessmark::test::require;

void read_as_packet(ByteView packet, std::uint8_t mode) {
    const cctDevice device{.Address = kBillValidator,
                           .HostAddress = kHostAddress,
                           .Checksum8bit = (mode & 1) != 0,
                           .Encrypted = (mode & 2) != 0,
                           .Key = "123456"};
    if (packet.length() < kSourceAt || packet.length() > kLongestReplyData + kFrameBytes) {
        return;
    }
    cctCommand command{.ReplyPacket = DecryptReply(device, packet.to_bytes()),
                       .ReplyDataLength = packet[kLengthAt]};
    require(encrypt_packet(device, command.ReplyPacket) == packet.to_bytes());
    command.CheckSumStatus = CheckReplyChecksum(device, command.ReplyPacket);
    reply_text(command, device);
    ReplyDataToLong(command);
    ReplyDataToText(command);
}

void read_as_channel(ByteView data, bool des) {
    const auto id = read_channel_id(data, des);
    const auto scaling = des ? read_des_scaling(data) : read_scaling(data);
    if (!id || !scaling) {
        return;
    }
    cctDevice device{.DESEncrypted = des,
                     .ChannelData = {data.text(0, data.length())},
                     .Scode = {id->code},
                     .StValue = {id->value},
                     .ChannelUsed = {id->value != 0},
                     .ShortCodes = {id->code},
                     .CcodeMul = {scaling->multiplier},
                     .CcodeDec = {scaling->decimal_places}};
    ChannelTable table;
    table.DisplayDataSetData(device);
    table.credit(1);
}

void read_as_events(ByteView reply, std::uint8_t last) {
    constexpr int kDesReplySize = 16;
    const EncryptedEvents encrypted = [&] {
        return reply.holds(0, kDesReplySize) ? plain_event_reply(reply, last) : std::nullopt;
    };
    EventCursor des_cursor{last};
    require(take_news(kBillValidator, des_cursor, reply, encrypted).events.size() <= 5);

    for (const std::uint8_t address : {kCoinAcceptor, kPayout, kBillValidator}) {
        EventCursor cursor{last};
        for (const Event& event : take_news(address, cursor, reply).events) {
            coin_event_line(event);
            bill_event_line(event);
        }
        // No event is ever told twice.
        require(take_news(address, cursor, reply).events.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const ByteView reply(data + 1, size - 1);
    read_as_packet(reply, data[0]);
    read_encryption_support(reply);
    read_as_channel(reply, (data[0] & 1) != 0);
    read_as_events(reply, data[0]);
    return 0;
}
