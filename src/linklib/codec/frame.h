#pragma once

#include <array>
#include <cstdint>

#include "base/bytes.h"
#include "base/gxp_codes.h"

/// A GXP packet is a start byte, address and sequence bit, length, data and CRC. On the wire every
/// later byte that equals the start byte is doubled.
namespace tessmark::link {

inline constexpr std::uint8_t kStartByte = 0x7F;
inline constexpr std::uint8_t kSequenceBit = 0x80;

inline constexpr int kAddressOffset = 1;
inline constexpr int kLengthOffset = 2;
inline constexpr int kDataOffset = 3;
inline constexpr int kFrameOverhead = 5;
inline constexpr int kMaxFrameSize = gxp::kMaxDataLength + kFrameOverhead;

inline bool fits_frame(ByteView data) {
    return !data.empty() && data.length() <= gxp::kMaxDataLength;
}

/// One packet, ready to be written.
class Frame {
public:
    enum class Stuffing { On, Off };

    Frame() = default;
    /// Throws OutOfRange unless `fits_frame(data)`.
    Frame(std::uint8_t address_and_sequence, ByteView data, Stuffing stuffing = Stuffing::On);

    ByteView wire_bytes() const { return {bytes_.data(), size_}; }
    /// The size without the doubled bytes.
    std::size_t plain_size() const { return plain_size_; }

private:
    std::array<std::uint8_t, 2 * kMaxFrameSize> bytes_{};
    std::size_t size_ = 0;
    std::size_t plain_size_ = 0;
};

/// Finds the packets in a stream of received bytes. A start byte always begins a new packet, so a
/// lost byte costs only the packet that it belonged to.
class FrameParser {
public:
    /// True when `byte` completes a packet whose CRC is right.
    bool feed(std::uint8_t byte);

    /// The unstuffed packet that was begun last, as long as it claims to be.
    ByteView packet() const { return {buffer_.data(), expected_size_}; }
    /// These two are valid right after `feed` has returned true.
    std::uint8_t sequence() const { return buffer_[kAddressOffset] & kSequenceBit; }
    ByteView data() const { return packet().slice(kDataOffset, buffer_[kLengthOffset]); }

private:
    bool store(std::uint8_t byte);

    std::array<std::uint8_t, kMaxFrameSize> buffer_{kStartByte};
    std::size_t size_ = 0;  ///< 0 between packets.
    std::size_t expected_size_ = 0;
    bool after_start_byte_ = false;
};

}  // namespace tessmark::link
