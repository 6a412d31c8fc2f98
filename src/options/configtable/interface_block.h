#pragma once

#include "formats/checksum.h"

/// The block that says which interface a device runs, and how. A device reports it, and the
/// firmware of a dataset file holds one.
namespace tessmark::zt::interface_block {

inline constexpr int kSize = 128;
inline constexpr int kCrc = 3;
inline constexpr int kBody = 5;
inline constexpr int kInterface = 9;
inline constexpr int kCodeLength = 3;
inline constexpr int kPulseHigh = 12;
inline constexpr int kPulseLow = 13;
inline constexpr int kPulseMultiplier = 14;
inline constexpr int kMark = 127;  ///< Outside the CRC.

enum Mark : std::uint8_t { kFirstInterface = 0x00, kOtherInterface = 0x55, kValid = 0xAA };

inline void seal(ByteEditor block, const Global::CrcRegister& crc) {
    block.set_le16(kCrc, crc.crc_of(block.slice(kBody, kMark - kBody)));
}

}  // namespace tessmark::zt::interface_block
