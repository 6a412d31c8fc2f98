#pragma once

#include <cstdint>
#include <optional>

#include "simulator/octets.h"

namespace tessmark::sim {

/// One GXP packet without its framing.
struct Packet {
    std::uint8_t address = 0;
    bool sequence = false;
    Bytes data;
};

/// The packet as it goes on the wire. The bits of `crc_damage` are flipped in its CRC.
Bytes framed(const Packet& packet, std::uint16_t crc_damage = 0);

/// Finds the packets in a stream of bytes. Those with a bad CRC are dropped.
class PacketReader {
public:
    /// The packet that `byte` completes, if any.
    std::optional<Packet> feed(std::uint8_t byte);

private:
    std::optional<Packet> store(std::uint8_t byte);

    Bytes body_;  // from the address on
    bool inside_ = false;
    bool after_start_byte_ = false;
};

}  // namespace tessmark::sim
