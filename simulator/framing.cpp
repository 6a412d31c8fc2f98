#include "simulator/framing.h"

#include <array>
#include <utility>

#include "simulator/codes.h"

namespace tessmark::sim {
namespace {

constexpr std::uint8_t kStartByte = 0x7F;
constexpr std::uint8_t kSequenceBit = 0x80;
constexpr std::size_t kHeadSize = 2;
constexpr std::size_t kCrcSize = 2;

// The bulk read is the one packet that arrives without stuffing.
constexpr std::array<std::uint8_t, 5> kBulkReadHead{0, 11, code::kExpansion, code::kEngineering,
                                                    code::kBulkRead};

}  // namespace

Bytes framed(const Packet& packet, std::uint16_t crc_damage) {
    Bytes body{static_cast<std::uint8_t>(packet.address | (packet.sequence ? kSequenceBit : 0)),
               static_cast<std::uint8_t>(packet.data.size())};
    extend(body, packet.data);
    extend(body, little_endian(crc_of(body) ^ crc_damage, kCrcSize));

    Bytes wire{kStartByte};
    for (const std::uint8_t byte : body) {
        wire.insert(wire.end(), byte == kStartByte ? 2 : 1, byte);
    }
    return wire;
}

std::optional<Packet> PacketReader::feed(std::uint8_t byte) {
    if (inside_ && begins_with(body_, kBulkReadHead)) {
        return store(byte);
    }
    if (std::exchange(after_start_byte_, false)) {
        if (byte == kStartByte && !inside_) {
            after_start_byte_ = true;  // The one before was noise.
            return std::nullopt;
        }
        if (byte != kStartByte) {
            body_.clear();
            inside_ = true;
        }
    } else if (byte == kStartByte) {
        after_start_byte_ = true;
        return std::nullopt;
    }
    return inside_ ? store(byte) : std::nullopt;
}

std::optional<Packet> PacketReader::store(std::uint8_t byte) {
    body_.push_back(byte);
    if (body_.size() < kHeadSize || body_.size() < kHeadSize + body_[1] + kCrcSize) {
        return std::nullopt;
    }
    inside_ = false;
    const std::size_t covered = body_.size() - kCrcSize;
    if (body_[1] == 0 || crc_of(cut(body_, 0, covered)) != get_le(body_, {covered, kCrcSize})) {
        return std::nullopt;
    }
    return Packet{static_cast<std::uint8_t>(body_[0] & ~kSequenceBit),
                  (body_[0] & kSequenceBit) != 0, copy_of(cut(body_, kHeadSize, body_[1]))};
}

}  // namespace tessmark::sim
