#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "formats/crc_table.h"

namespace tessmark {

class Prompts;

/// The CRC of download files and datasets. It reads "table.crc" when the first byte is fed; a
/// failure is thrown, and the next call tries again.
class mCheckSum {
public:
    explicit mCheckSum(const QString& program_folder);

    void UpdateCRC(std::uint8_t byte, std::uint16_t& crc) { UpdateCRC(ByteView(&byte, 1), crc); }
    void UpdateCRC(ByteView bytes, std::uint16_t& crc);
    /// A `count` of 0 runs to the end of `bytes`; a negative one feeds nothing.
    std::uint16_t CalcCRC(ByteView bytes, std::int64_t start, std::int64_t count = 0);

private:
    QString path_;
    std::optional<CrcTable> table_;
};

namespace Global {

/// The CRC register of the programming windows and the editors.
class CrcRegister {
public:
    explicit CrcRegister(const CrcTable& table) : table_(table) {}

    void reset() { value_ = kCrcSeed; }
    void CrcUpdate(std::uint8_t byte) { value_ = table_.crc(ByteView(&byte, 1), value_); }
    std::uint16_t value() const { return value_; }
    std::uint8_t high_byte() const { return static_cast<std::uint8_t>(value_ >> 8); }
    std::uint8_t low_byte() const { return static_cast<std::uint8_t>(value_); }

    /// The CRC of a whole protected area. The register is left alone.
    std::uint16_t crc_of(ByteView area) const { return table_.crc(area); }

private:
    CrcTable table_;
    std::uint16_t value_ = kCrcSeed;
};

/// Reads "tables.crc" afresh. On failure it tells the user and gives no register, so that nothing
/// can be sealed with half a table.
[[nodiscard]] std::optional<CrcRegister> LoadCrcTable(const QString& program_folder,
                                                      Prompts& prompts);

}  // namespace Global
}  // namespace tessmark
