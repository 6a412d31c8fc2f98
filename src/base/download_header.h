#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace tessmark {

inline constexpr std::string_view kDownloadMagic = "PRV";

enum class HeaderLayout { Unknown, Older, Newer };

/// Which header a download file begins with. Says nothing about whether the file is complete.
HeaderLayout header_layout(ByteView file);

/// Whether the header, of either layout, announces firmware.
bool is_firmware(ByteView image);

/// The version text of a firmware image, untrimmed; empty for any other image. Throws OutOfRange
/// for one that ends before its text.
std::string get_firmware_version_from_file(ByteView image);

/// The 128-byte header of a newer download file; numbers are big-endian. The RAM code that the
/// validator runs to receive the rest follows it, then the data.
class NewerHeader {
public:
    static constexpr int kSize = 128;
    static constexpr int kDefaultBlockSize = 4096;
    static constexpr int kDefaultBaud = 38400;

    enum Offset : int {
        kHeaderType = 3,
        kVariant = 4,
        kTypeCode = 5,
        kContent = 6,
        kRamLength = 7,
        kRamAddress = 11,
        kRamCheck = 16,
        kDataLength = 17,
        kDataCheck = 22,
        kDataAddress = 23,
        kBezelWidth = 24,
        kBezelSubType = 25,
        kCrc = 27,  ///< The one little-endian number.
        kFirmwareVersion = 32,
        kDatasetCode = 48,
        kFirmwareLength = 58,
        kBlockSize = 62,
        kBaud = 68,
        kOptionFlag = 112,
        kEncrypted = 127,
    };

    enum Content : std::uint8_t { kDataset = '0', kFirmware = 'P', kRamProgram = 'b' };

    explicit NewerHeader(ByteView file) : file_(file) {}

    std::uint8_t type_code() const { return file_[kTypeCode]; }
    std::uint8_t content() const { return file_[kContent]; }
    std::int64_t ram_length() const { return file_.be32(kRamLength); }
    std::uint8_t ram_check() const { return file_[kRamCheck]; }
    std::int64_t data_length() const { return file_.be32(kDataLength); }
    /// The CRC over everything after the header.
    std::uint16_t stored_crc() const { return file_.le16(kCrc); }
    /// The size by which the data blocks are counted.
    int block_size() const;
    std::uint32_t baud() const;

    std::int64_t data_offset() const { return kSize + ram_length(); }
    std::int64_t file_size() const { return data_offset() + data_length(); }
    ByteView ram_code() const { return file_.slice(kSize, ram_length()); }
    /// Whether the RAM code has the check byte that the header announces.
    bool ram_code_is_sound() const { return ram_code().xor_sum() == ram_check(); }
    ByteView data() const { return file_.slice(data_offset(), data_length()); }

    /// Whether the file is as long as its header says. A RAM program ends with its RAM code.
    bool is_complete() const;

private:
    ByteView file_;
};

/// The header of an older download file; numbers are little-endian.
class OlderHeader {
public:
    static constexpr int kBlockSize = 128;
    static constexpr int kHighestOpenTypeCode = 99;

    enum Offset : int {
        kBlockCount = 0,
        kMagic = 2,
        kContent = 5,
        kTypeCode = 6,
        kImageFormat = 7,
        kDatasetCrc = 9,
        kFirmwareSize = 64,
        kFirmwareVersion = 0xFF13,
    };

    enum Content : std::uint8_t { kFirmware = 0, kDataset = 1 };

    explicit OlderHeader(ByteView file) : file_(file) {}

    int block_count() const { return file_.le16(kBlockCount); }
    std::uint8_t content() const { return file_[kContent]; }
    std::uint8_t type_code() const { return file_[kTypeCode]; }
    bool is_protected() const { return type_code() > kHighestOpenTypeCode; }

private:
    ByteView file_;
};

}  // namespace tessmark
