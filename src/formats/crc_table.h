#pragma once

#include <array>
#include <cstdint>

#include <QString>

#include "base/crc16.h"

namespace tessmark {

/// A CRC-16 table that was read whole from a table file: 512 lines of one hexadecimal byte each,
/// the high byte of every entry first. There is no such thing as a partly loaded one.
class CrcTable {
public:
    /// Throws RuntimeError when the file is missing or short, or has a line that is not a byte.
    explicit CrcTable(const QString& path);

    /// The register after `bytes` were fed into it.
    std::uint16_t crc(ByteView bytes, std::uint16_t seed = kCrcSeed) const;

private:
    static constexpr int kStride = 8;

    /// Table k is the effect of a byte that k zero bytes follow. With them a run of bytes takes
    /// independent look-ups, which is several times faster than a chain of single steps.
    std::array<Crc16Table, kStride> tables_{};
    /// That short cut holds for the table of any polynomial, but a file may hold any numbers.
    bool linear_ = true;
};

}  // namespace tessmark
