#pragma once

#include "formats/datasets/note_validator_dataset.h"

namespace tessmark {

/// The currency dataset of a ZR5 or ZR60 ("cr5"): header, RAM file, and the dataset part with its
/// face records, parameter block and face blocks. A new object holds an image without faces.
class ZR5Dataset final : public NoteValidatorDataset {
public:
    explicit ZR5Dataset(FormatContext context);

    /// Takes any bytes and returns ValidChecksum.
    bool OpenArray(ByteView dataset_array) override;
    std::string FileExtension() const override { return "cr5"; }
    /// A plain image is judged by its dataset checksum alone, an encrypted one by its file
    /// checksum.
    bool ValidChecksum() const override;
    /// Does nothing on an encrypted image. WriteFile refreshes the file checksum only.
    void ResetChecksum() override;
    std::int64_t RamFileLength() const;
    /// Does nothing on an encrypted image.
    void ReplaceRamFile(const QString& RamFileName) override;
    bool Encrypted() const override;
    /// Encrypts both the RAM file and the dataset part, or neither. Always closes the connection.
    bool EncryptDataset(const DatasetKeys& keys, const EncryptionService& service) override;

    std::string validator() const override;
    void set_validator(std::string_view model) override;
    std::string DatasetType() const override { return "SPF"; }
    std::string BDType() const override { return std::to_string(number(Field::BDType)); }

    /// Takes a decimal number, or a hexadecimal one after "&h".
    void set_FacePosition(int face, std::string_view position) override;
    void SaveFace(int FaceNumber, const QString& FaceFile) const override;
    /// Changes nothing when it throws.
    void AddFace(const QString& filename, std::string_view name, int channel, int pulses) override;

private:
    static constexpr FaceBlockShape kFaceBlock{.item_size = 392, .fixed_size = 412};
    static constexpr int kFaceRecordAreaSize = 8192;
    /// Counted from the start of the dataset part.
    static constexpr int kFirstFaceBlock = kFaceRecordAreaSize + kParameterBlockSize;

    std::optional<ByteView> area(Area which, int face) const override;
    void report_invalid_id003_channel() const override;
    bool accepts_file() const override { return DatasetChecksumOK(); }
    void seal() override;

    std::int64_t dataset_start() const { return kHeaderSize + RamFileLength(); }
    std::int64_t parameters_start() const { return dataset_start() + kFaceRecordAreaSize; }
    std::int64_t face_record_start(int face) const;
    std::int64_t FaceBlocksLength(int count) const;
    std::uint16_t dataset_crc() const;
    bool FileChecksumOK() const;
    bool DatasetChecksumOK() const;
    void StoreFileChecksum();
    void StoreDatasetChecksum();

    /// Runs `edit`, and puts the image back when it throws or returns false.
    template <class Edit>
    bool all_or_nothing(Edit edit);
    void append_face(const QString& filename, std::string_view name, int channel, int pulses);
    void ReplaceDatasetPart(const QString& path);
};

}  // namespace tessmark
