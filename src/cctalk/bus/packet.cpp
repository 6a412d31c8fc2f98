#include "cctalk/bus/packet.h"

#include <algorithm>
#include <numeric>

#include "standins/zentrix/zentrix_binding.h"

namespace tessmark::ccTalk {
namespace {

const ZentrixBinding kZentrix;

ZentrixRecord record_of(ByteView bytes) {
    ZentrixRecord record{.byteCount = narrow<std::int16_t>(bytes.size())};
    ByteEditor(std::span(record.dataBytes)).set_bytes(0, bytes);
    return record;
}

/// The packet with its check bytes worked out afresh.
Bytes with_check_bytes(const cctDevice& device, Bytes packet) {
    packet.pop_back();
    if (device.uses_checksum()) {
        packet.push_back(
            static_cast<std::uint8_t>(-std::accumulate(packet.begin(), packet.end(), 0)));
        return packet;
    }
    Bytes covered = packet;
    covered.erase(covered.begin() + kSourceAt);
    const ZentrixRecord input = record_of(covered);
    ZentrixRecord output{};
    kZentrix.calcCRC(&output, &input);
    packet[kSourceAt] = output.crcResult[1];
    packet.push_back(output.crcResult[0]);
    return packet;
}

Bytes ciphered(const cctDevice& device, Bytes packet, const decltype(kZentrix.Encrypt)& cipher) {
    if (device.Encrypted) {
        ZentrixRecord input = record_of(ByteView(packet).from(kSourceAt));
        std::ranges::copy(key_digits(device.Key), input.keyDigits);
        ZentrixRecord output{};
        cipher(&output, &input);
        std::copy_n(output.dataBytes, input.byteCount, packet.begin() + kSourceAt);
    }
    return packet;
}

}  // namespace

std::array<std::uint8_t, 6> key_digits(const QString& key) {
    std::array<std::uint8_t, 6> digits{};
    for (int index = 0; index < std::ssize(digits); ++index) {
        digits[index] = static_cast<std::uint8_t>(key.mid(index, 1).toUInt());
    }
    return digits;
}

Bytes SealPacket(const cctDevice& device, Header header, ByteView data) {
    Bytes packet{device.Address, narrow<std::uint8_t>(data.size()), device.HostAddress,
                 static_cast<std::uint8_t>(header)};
    append(packet, data);
    packet.emplace_back();
    return with_check_bytes(device, std::move(packet));
}

Bytes encrypt_packet(const cctDevice& device, Bytes packet) {
    return ciphered(device, std::move(packet), kZentrix.Encrypt);
}

Bytes DecryptReply(const cctDevice& device, Bytes packet) {
    return ciphered(device, std::move(packet), kZentrix.Decrypt);
}

bool CheckReplyChecksum(const cctDevice& device, ByteView packet) {
    return packet.length() >= kFrameBytes && packet[kLengthAt] <= kLongestReplyData &&
           packet.length() == packet[kLengthAt] + kFrameBytes &&
           packet[kDestinationAt] == device.HostAddress &&
           (!device.uses_checksum() || packet[kSourceAt] == device.Address) &&
           std::ranges::equal(packet, with_check_bytes(device, packet.to_bytes()));
}

}  // namespace tessmark::ccTalk
