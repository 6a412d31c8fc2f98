#include "linklib/codec/frame.h"

#include <utility>

#include "base/crc16.h"
#include "base/runtime_error.h"

namespace tessmark::link {

Frame::Frame(std::uint8_t address_and_sequence, ByteView data, Stuffing stuffing)
    : plain_size_(data.size() + kFrameOverhead) {
    if (!fits_frame(data)) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    const auto put = [&](ByteView bytes) {
        for (const std::uint8_t byte : bytes) {
            bytes_[size_++] = byte;
            if (byte == kStartByte && stuffing == Stuffing::On) {
                bytes_[size_++] = byte;
            }
        }
    };
    const std::array head{address_and_sequence, static_cast<std::uint8_t>(data.size())};
    std::array<std::uint8_t, 2> crc{};
    ByteEditor(crc).set_le16(0, crc16(kGxpCrcTable, data, crc16(kGxpCrcTable, head)));

    bytes_[size_++] = kStartByte;
    put(head);
    put(data);
    put(crc);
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
    const auto crc_offset = kDataOffset + data().length();
    return crc16(kGxpCrcTable, packet().slice(kAddressOffset, crc_offset - kAddressOffset)) ==
           packet().le16(crc_offset);
}

}  // namespace tessmark::link
