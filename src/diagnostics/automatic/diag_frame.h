#pragma once

#include <cstdint>
#include <functional>

#include "base/bytes.h"

/// The frames of the link to a diagnostic program: a start byte, the number of data bytes, a code,
/// the data, and the XOR of all these.
namespace tessmark::diagnostics {

enum class DiagCommand : std::uint8_t {
    Sequence = 1,  ///< One byte: the step.
    Status = 3,
    Reset = 4,  ///< Ends the program. The validator restarts and speaks GXP again.
    PositionTest = 5,
    LensTest = 6,
    StackerTest = 7,
};

inline constexpr std::uint8_t kAck = 0x20;
inline constexpr std::uint8_t kNack = 0x10;
/// The start byte and the length byte, from which the size of the rest follows.
inline constexpr int kFrameHeadSize = 2;
/// The code and the check byte.
inline constexpr int kFrameTailSize = 2;
inline constexpr int kMostFrameData = 251;

/// A reply. It has a code and data only while it is `Valid`.
struct DiagPacket {
    int DataLength() const { return static_cast<int>(Data.size()); }
    int FrameLength() const { return kFrameHeadSize + DataLength() + kFrameTailSize; }
    int RxIndex() const { return static_cast<int>(Frame.size()); }
    bool acknowledged() const { return Code == kAck; }
    /// Whether it carries what a test has measured, rather than a status byte.
    bool is_measurement() const { return acknowledged() && DataLength() > 1; }
    bool begins_with(std::uint8_t status) const { return !Data.empty() && Data.front() == status; }

    Bytes Frame;
    Bytes Data;
    std::uint8_t Code = 0;
    bool Receiving = false;
    bool Valid = false;
};

/// Throws InvalidCall for more data than a frame holds.
Bytes request_frame(std::uint8_t start_byte, DiagCommand command, ByteView data);

/// Valid when the frame has the length that it announces and the right check byte.
DiagPacket decode_frame(ByteView frame);

namespace CalIndex {

void ClearPacket(DiagPacket& packet);

/// Receives a reply byte by byte, and calls `close_port` when it is complete and sound. It takes
/// one frame, and no more until the packet is cleared.
void ReceiveByte(std::uint8_t byte, DiagPacket& reply, const std::function<void()>& close_port);

}  // namespace CalIndex
}  // namespace tessmark::diagnostics
