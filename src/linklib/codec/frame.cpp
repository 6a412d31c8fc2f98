#include "linklib/codec/frame.h"

#include <utility>

#include "base/crc16.h"
#include "base/runtime_error.h"

namespace tessmark::link {
namespace {

class RunningCrc {
public:
    RunningCrc() { CrcReset(); }

    void CrcReset() { crc_ = kCrcSeed; }
    void CrcAddByte(std::uint8_t byte) { crc_ = crc16_step(kGxpCrcTable, crc_, byte); }
    /// As it goes on the wire.
    std::array<std::uint8_t, 2> bytes() const {
        std::array<std::uint8_t, 2> low_first{};
        ByteEditor(low_first).set_le16(0, crc_);
        return low_first;
    }

private:
    std::uint16_t crc_ = 0;
};

/// Whether an unstuffed packet ends in the CRC of all between its start byte and that CRC.
bool CrcCheck(ByteView packet) {
    const auto end = kDataOffset + packet[kLengthOffset];
    return crc16(kGxpCrcTable, packet.slice(kAddressOffset, end - kAddressOffset)) ==
           packet.le16(end);
}

}  // namespace

Frame::Frame(std::uint8_t address_and_sequence, ByteView data, Stuffing stuffing)
    : plain_size_(data.size() + kFrameOverhead) {
    if (!fits_frame(data)) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    RunningCrc crc;
    const auto put = [&](ByteView bytes) {
        for (const std::uint8_t byte : bytes) {
            crc.CrcAddByte(byte);
            bytes_[size_++] = byte;
            if (byte == kStartByte && stuffing == Stuffing::On) {
                bytes_[size_++] = byte;
            }
        }
    };
    bytes_[size_++] = kStartByte;
    put(std::array{address_and_sequence, static_cast<std::uint8_t>(data.size())});
    put(data);
    put(crc.bytes());
}

bool FrameParser::feed(std::uint8_t byte) {
    if (std::exchange(after_start_byte_, false)) {
        if (byte != kStartByte) {
            buffer_[kAddressOffset] = byte;
            size_ = kLengthOffset;
            expected_size_ = 0;
        }
        return false;
    }
    after_start_byte_ = byte == kStartByte;
    return size_ != 0 && store(byte);
}

bool FrameParser::store(std::uint8_t byte) {
    buffer_[size_++] = byte;
    if (size_ == kDataOffset) {
        const bool possible = byte != 0 && byte <= gxp::kMaxDataLength;
        expected_size_ = possible ? byte + kFrameOverhead : 0;
        size_ = possible ? size_ : 0;
        return false;
    }
    if (size_ < expected_size_) {
        return false;
    }
    size_ = 0;
    return CrcCheck(packet());
}

}  // namespace tessmark::link
