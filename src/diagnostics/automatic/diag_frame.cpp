/*
 * Builds the requests to a diagnostic program and decodes its replies, either from a whole frame
 * or byte by byte. Both ways of receiving end in decode_frame, which alone marks a packet as
 * valid. ReceiveByte keeps its progress in the packet itself, so ClearPacket must come before the
 * next reply.
 */
#include "diagnostics/automatic/diag_frame.h"

#include "base/runtime_error.h"

namespace tessmark::diagnostics {
namespace {

constexpr std::uint8_t kReplyStart = 0x50;

enum Offset { kLength = 1, kCode = 2, kData = 3 };

bool is_complete(ByteView frame) {
    return frame.holds(0, kFrameHeadSize) &&
           frame.length() == kFrameHeadSize + frame[kLength] + kFrameTailSize;
}

}  // namespace

Bytes request_frame(std::uint8_t start_byte, DiagCommand command, ByteView data) {
    if (data.length() > kMostFrameData) {
        throw RuntimeError(ErrorNumber::InvalidCall);
    }
    Bytes frame{start_byte, static_cast<std::uint8_t>(data.size()),
                static_cast<std::uint8_t>(command)};
    append(frame, data);
    // With this byte the XOR of the whole frame is 0, which decode_frame tests. For example, 10 00
    // 03 gets the check byte 13.
    frame.push_back(ByteView(frame).xor_sum());
    return frame;
}

DiagPacket decode_frame(ByteView frame) {
    // An unsound frame keeps its raw bytes for display, but no code or data.
    DiagPacket packet{.Frame = frame.to_bytes()};
    if (is_complete(frame) && frame[kLength] <= kMostFrameData && frame.xor_sum() == 0) {
        packet.Data = frame.slice(kData, frame[kLength]).to_bytes();
        packet.Code = frame[kCode];
        packet.Valid = true;
    }
    return packet;
}

void CalIndex::ClearPacket(DiagPacket& packet) {
    packet = {};
}

void CalIndex::ReceiveByte(std::uint8_t byte, DiagPacket& reply,
                           const std::function<void()>& close_port) {
    if (reply.Receiving ? is_complete(reply.Frame) : byte != kReplyStart) {
        return;
    }
    if (!reply.Receiving) {
        ClearPacket(reply);
    }
    reply.Frame.push_back(byte);
    if (is_complete(reply.Frame)) {
        reply = decode_frame(reply.Frame);
    }
    // decode_frame returns a packet with this flag off. Without setting it again, a later start
    // byte would overwrite the finished reply.
    reply.Receiving = true;
    if (reply.Valid) {
        close_port();
    }
}

}  // namespace tessmark::diagnostics
