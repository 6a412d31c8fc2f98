#pragma once

#include <array>
#include <cstdint>

#include "base/bytes.h"

namespace tessmark {

/// The table of a CRC-16 that takes the most significant bit first and has no final XOR.
using Crc16Table = std::array<std::uint16_t, 256>;

constexpr Crc16Table make_crc16_table(std::uint16_t polynomial) {
    Crc16Table table{};
    for (unsigned index = 0; index < table.size(); ++index) {
        unsigned crc = index << 8;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) != 0 ? crc << 1 ^ polynomial : crc << 1;
        }
        table[index] = static_cast<std::uint16_t>(crc);
    }
    return table;
}

/// The CRC of GXP frames and of download files.
inline constexpr Crc16Table kGxpCrcTable = make_crc16_table(0x8005);
inline constexpr std::uint16_t kCrcSeed = 0xFFFF;

constexpr std::uint16_t crc16_step(const Crc16Table& table, std::uint16_t crc, std::uint8_t byte) {
    return static_cast<std::uint16_t>(crc << 8 ^ table[byte ^ crc >> 8]);
}

inline std::uint16_t crc16(const Crc16Table& table, ByteView bytes, std::uint16_t crc = kCrcSeed) {
    for (const std::uint8_t byte : bytes) {
        crc = crc16_step(table, crc, byte);
    }
    return crc;
}

}  // namespace tessmark
