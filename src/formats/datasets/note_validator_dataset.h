#pragma once

#include "formats/datasets/note_validator_layout.h"
#include "formats/datasets/tabled_dataset.h"

namespace tessmark {

/// What the ZR3 and ZR5 families share: the file is one image that is edited in place, and most
/// of its 768-byte parameter block has the same layout.
class NoteValidatorDataset : public TabledDataset {
public:
    /// The file as it stands, edits included. Valid until the next change.
    ByteView image() const { return image_; }
    /// False, and no message, when anything fails.
    bool WriteFile(const QString& filename) final;

protected:
    static constexpr int kHeaderSize = 128;
    static constexpr int kParameterBlockSize = parameter_block::kSize;
    static constexpr int kFaceRecordSize = face_entry::kSize;

    /// A face's data begins with a count of items, which gives its length.
    struct FaceBlockShape {
        int item_size;
        int fixed_size;

        /// Throws Overflow beyond what the validator's signed 16-bit lengths hold.
        int length(int item_count) const;
    };

    NoteValidatorDataset(FormatContext context, Table own_fields, FaceBlockShape shape,
                         Bytes image);

    /// Whether an image that OpenFile has read is taken.
    virtual bool accepts_file() const { return true; }
    /// Brings up to date the checks that WriteFile answers for.
    virtual void seal() = 0;

    bool load(const QString& filename) final;
    ByteView face_block(std::int64_t start) const;
    /// The length of `count` face blocks that follow one another from `start`.
    std::int64_t face_blocks_length(std::int64_t start, int count) const;
    /// The CRC over everything behind the header.
    std::uint16_t file_crc() const { return checksum().CalcCRC(image_, kHeaderSize); }

    ByteEditor editor() { return image_; }
    void replace_image(Bytes image) { image_ = std::move(image); }

private:
    FaceBlockShape shape_;
    Bytes image_;
};

}  // namespace tessmark
