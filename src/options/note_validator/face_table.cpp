#include "options/note_validator/face_table.h"

#include "options/note_validator/option_layout.h"
#include "services/numbers.h"

namespace tessmark::zr {
namespace {

using namespace face_entry;

constexpr int kFacesPerBlock = kBlockSize / face_entry::kSize;
constexpr int kPulsesWidth = 2;

/// Where the families differ in a face's 32 bytes.
struct FaceRecord {
    int channel;
    int pulses;
    ByteOrder order;
};

constexpr FaceRecord layout_of(Family family) {
    return family == Family::Older ? FaceRecord{kOlderChannel, kOlderPulses, ByteOrder::Little}
                                   : FaceRecord{kNewerChannel, kNewerPulses, ByteOrder::Big};
}

int offset_of(int face) {
    return (face / kFacesPerBlock + 1) * kBlockSize -
           (face % kFacesPerBlock + 1) * face_entry::kSize;
}

}  // namespace

int ChannelAreaBlocks(int face_count) {
    return (face_count + kFacesPerBlock - 1) / kFacesPerBlock;
}

std::vector<Face> decode_faces(Family family, ByteView area, int face_count) {
    const FaceRecord layout = layout_of(family);
    std::vector<Face> faces;
    for (int index = 0; index < face_count; ++index) {
        const ByteView bytes = area.slice(offset_of(index), face_entry::kSize);
        const QString name = from_latin1(bytes.text(0, kNameLength)).section(QChar::Null, 0, 0);
        faces.push_back({
            .FaceName = family == Family::Newer ? name.trimmed() : name,
            .FaceChannel = bytes[layout.channel],
            .FacePulses =
                narrow<std::uint16_t>(bytes.number(layout.pulses, kPulsesWidth, layout.order)),
            .FaceSecurity = bytes[kSecurity],
        });
    }
    return faces;
}

Bytes encode_faces(Family family, Bytes area, const std::vector<Face>& faces) {
    const FaceRecord layout = layout_of(family);
    ByteEditor bytes(area);
    for (int index = 0; const Face& face : faces) {
        const int start = offset_of(index++);
        bytes.set_u8(start + layout.channel, face.FaceChannel);
        bytes.set_number(start + layout.pulses, kPulsesWidth, layout.order, face.FacePulses);
        bytes.set_u8(start + kSecurity, face.FaceSecurity);
    }
    return area;
}

Bytes ChannelAreaImage(ByteView area) {
    Bytes image;
    for (std::int64_t end = area.length(); end > 0; end -= kBlockSize) {
        append(image, area.slice(end - kBlockSize, kBlockSize));
    }
    return image;
}

}  // namespace tessmark::zr
