#pragma once

#include <vector>

#include <QString>

#include "base/bytes.h"
#include "options/note_validator/firmware.h"

namespace tessmark::zr {

/// One image of a note.
struct Face {
    static constexpr std::uint8_t kInhibited = 255;

    bool inhibited() const { return FaceSecurity == kInhibited; }

    QString FaceName;
    std::uint8_t FaceChannel = 0;  ///< 0 when it has been removed.
    std::uint16_t FacePulses = 0;
    std::uint8_t FaceSecurity = 0;
};

// The channel area holds the faces' records, downwards in memory. Here its blocks stand in the
// order in which they are read, so the first face is at the end of the first block.

int ChannelAreaBlocks(int face_count);
std::vector<Face> decode_faces(Family family, ByteView area, int face_count);
/// `area` with the channel, pulses and security of each face. Nothing else in it changes.
Bytes encode_faces(Family family, Bytes area, const std::vector<Face>& faces);
/// The same blocks in the order of their addresses.
Bytes ChannelAreaImage(ByteView area);

}  // namespace tessmark::zr
