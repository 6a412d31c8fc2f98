#include "formats/datasets/zr3_dataset.h"

#include <algorithm>
#include <utility>

#include "base/download_header.h"
#include "formats/blocks.h"
#include "formats/datasets/zr3_layout.h"
#include "formats/latin1.h"
#include "services/files.h"
#include "services/prompts.h"
#include "services/texts.h"

namespace tessmark {
namespace {

using namespace field_table;
using namespace parameter_block;
using namespace zr3_layout;

constexpr FieldRow kFields[] = {
    {Field::ValidatorType, Header, OlderHeader::kTypeCode},
    {Field::WindowedNotes, Parameters, 152, bit(0)},
    {Field::CCTCurrency, Parameters, kCCTCurrency,
     chars(kCCTCurrencyLength, ' ', AsGiven, PrintableTrimmed), per_currency(kCCTCurrencyLength)},
    {Field::FrontCalLevel, Parameters, 614},
    {Field::FacePosition, Face, face_entry::kPosition, kLe32},
    {Field::FaceChannel, Face, face_entry::kOlderChannel},
    {Field::FacePulses, Face, face_entry::kOlderPulses, kLe16},
};

constexpr ZR3TypeCode kTypeCodes[] = {
    {1, "ZR3", "TUBE", "OPTICAL"}, {2, "ZR4", "TUBE", "OPTICAL"}, {3, "ZR3", "SPF", "N/A"},
    {4, "ZR4", "SPF", "N/A"},      {50, "ZR3", "TUBE", "MAG"},    {51, "ZR4", "TUBE", "MAG"},
    {53, "ZR3", "SPF", "MAG"},     {54, "ZR4", "SPF", "MAG"},     {60, "ZR3", "TUBE", "MULTI"},
    {61, "ZR4", "TUBE", "MULTI"},
};

constexpr std::size_t kPositionDigits = 8;

/// All empty for an invalid code.
ZR3TypeCode find_type(int code) {
    const auto* const found = std::find_if(std::begin(kTypeCodes), std::end(kTypeCodes),
                                           [&](const auto& type) { return type.code == code; });
    return found != std::end(kTypeCodes) ? *found : ZR3TypeCode{};
}

std::int64_t record_start(std::int64_t face, int record_size) {
    return kFaceTable + (face - 1) * record_size;
}

}  // namespace

std::span<const ZR3TypeCode> zr3_type_codes() {
    return kTypeCodes;
}

ZR3Dataset::ZR3Dataset(FormatContext context)
    : NoteValidatorDataset(std::move(context), kFields,
                           {.item_size = kSpfItemSize, .fixed_size = kSpfFixedSize}, {}) {}

bool ZR3Dataset::OpenArray(ByteView dataset_array) {
    replace_image(dataset_array.to_bytes());
    return true;
}

std::optional<ByteView> ZR3Dataset::area(Area which, int face) const {
    if (which != Area::Face) {
        return image().from(which == Area::Header ? 0 : kHeaderSize);
    }
    if (face < 1) {
        return std::nullopt;
    }
    return image().from(record_start(face, kFaceRecordSize));
}

bool ZR3Dataset::may_write_face(int face) const {
    return record_start(face, kFaceRecordSize) < face_data_start();
}

std::int64_t ZR3Dataset::face_data_start() const {
    return kFaceTable + round_up(NumberOfFaces() * kFaceRecordSize, OlderHeader::kBlockSize);
}

ZR3TypeCode ZR3Dataset::type() const {
    const ZR3TypeCode found = find_type(ValidatorType());
    if (found.model.empty()) {
        prompts().tell(GetString(Text::InvalidFileMessage));
    }
    return found;
}

void ZR3Dataset::set_validator(std::string_view model) {
    const ZR3TypeCode current = find_type(ValidatorType());
    for (const ZR3TypeCode& partner : kTypeCodes) {
        if (partner.model == model && partner.dataset_type == current.dataset_type &&
            partner.detector == current.detector) {
            set_ValidatorType(partner.code);
        }
    }
}

ZR3Dataset::FaceDataCrcs ZR3Dataset::face_data_crcs() const {
    const std::int64_t start = face_data_start();
    const int faces = NumberOfFaces();
    std::optional<std::uint16_t> spf;
    if (DatasetType() == "SPF") {
        spf = checksum().CalcCRC(image(), start, face_blocks_length(start, faces));
    }
    // SPF datasets carry the TUBE checksum too.
    return {checksum().CalcCRC(image(), start, std::int64_t{faces} * kTubeBlockSize), spf};
}

bool ZR3Dataset::ValidChecksum() const {
    const FaceDataCrcs crcs = face_data_crcs();
    return image().le16(kTubeCrc) == crcs.tube &&
           (!crcs.spf || image().le16(kSpfCrc) == *crcs.spf) &&
           image().le16(OlderHeader::kDatasetCrc) == file_crc();
}

void ZR3Dataset::ResetChecksum() {
    const FaceDataCrcs crcs = face_data_crcs();
    editor().set_le16(kTubeCrc, crcs.tube);
    if (crcs.spf) {
        editor().set_le16(kSpfCrc, *crcs.spf);
    }
    editor().set_le16(OlderHeader::kDatasetCrc, file_crc());
}

void ZR3Dataset::ReplaceRamFile(const QString& /*RamFileName*/) {
    prompts().tell(GetString(Text::NotOnZr3OrZr4));
}

std::string ZR3Dataset::FacePosition(int face) const {
    return face < 1 ? "&h" : NoteValidatorDataset::FacePosition(face);
}

void ZR3Dataset::set_FacePosition(int face, std::string_view position) {
    const std::string digits = latin1::with_leading_zeros(position, kPositionDigits);
    set_number(Field::FacePosition, latin1::hex_value(digits.substr(0, kPositionDigits)), face);
}

void ZR3Dataset::SaveFace(int FaceNumber, const QString& FaceFile) const {
    const std::int64_t offset = wide_number(Field::FacePosition, FaceNumber) - kFaceDataAddress;
    write_file_atomically(FaceFile, face_block(face_data_start() + offset));
}

void ZR3Dataset::set_MDBCountryCode(std::string_view digits) {
    if (digits.size() == kMdbCountryDigits) {
        NoteValidatorDataset::set_MDBCountryCode(digits);
    }
}

}  // namespace tessmark
