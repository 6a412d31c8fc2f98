#pragma once

#include <optional>

#include "formats/datasets/note_validator_dataset.h"

namespace tessmark {

/// What the type code in the header of a "cr3" image stands for.
struct ZR3TypeCode {
    int code;
    std::string_view model;
    std::string_view dataset_type;
    std::string_view detector;
};

/// Every valid type code.
std::span<const ZR3TypeCode> zr3_type_codes();

/// The currency dataset of a ZR3 or ZR4 ("cr3"): header, parameter block, face table, face data.
/// A new object has no image.
class ZR3Dataset final : public NoteValidatorDataset {
public:
    explicit ZR3Dataset(FormatContext context);

    /// Takes any bytes.
    bool OpenArray(ByteView dataset_array) override;
    std::string FileExtension() const override { return "cr3"; }
    bool ValidChecksum() const override;
    void ResetChecksum() override;
    void ReplaceRamFile(const QString& RamFileName) override;

    /// These three tell the user of an invalid type code, and then are empty.
    std::string validator() const override { return std::string(type().model); }
    std::string DatasetType() const override { return std::string(type().dataset_type); }
    std::string BDType() const override { return std::string(type().detector); }
    /// Changes to the other model's type code for the same detector and format.
    void set_validator(std::string_view model) override;

    std::string FacePosition(int face) const override;
    /// Takes bare hexadecimal digits.
    void set_FacePosition(int face, std::string_view position) override;
    void SaveFace(int FaceNumber, const QString& FaceFile) const override;
    /// Takes exactly four digits.
    void set_MDBCountryCode(std::string_view digits) override;
    std::string CCNETPartName() const override { return "N/A"; }

private:
    struct FaceDataCrcs {
        std::uint16_t tube;
        std::optional<std::uint16_t> spf;
    };

    std::optional<ByteView> area(Area which, int face) const override;
    bool may_write_face(int face) const override;
    void seal() override { ResetChecksum(); }

    ZR3TypeCode type() const;
    std::int64_t face_data_start() const;
    FaceDataCrcs face_data_crcs() const;
};

}  // namespace tessmark
