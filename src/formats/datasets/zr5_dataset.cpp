#include "formats/datasets/zr5_dataset.h"

#include <utility>

#include "base/download_header.h"
#include "base/runtime_error.h"
#include "formats/latin1.h"
#include "formats/models.h"
#include "services/numbers.h"
#include "services/prompts.h"
#include "services/texts.h"

namespace tessmark {
namespace {

using namespace field_table;
using namespace parameter_block;

constexpr FieldRow kFields[] = {
    {Field::DatasetHeaderType, Header, NewerHeader::kHeaderType},
    {Field::ValidatorType, Header, NewerHeader::kTypeCode},
    {Field::TwistedNoteSlots, Parameters, 22},
    {Field::BDType, Parameters, 23},
    {Field::WindowedNotes, Parameters, 24, bit(0)},
    {Field::DSPTable, Parameters, 45, kByte, {.first = 0, .last = 22, .stride = 1}},
    {Field::FrontCalLevel, Parameters, 569},
    {Field::CCTCurrency, Parameters, kCCTCurrency,
     chars(kCCTCurrencyLength, ' ', OnlyFullWidth, Printable), per_currency(kCCTCurrencyLength)},
    {Field::CCNETCurrency, Parameters, kCCNETCurrency,
     chars(kCCNETCurrencyLength, ' ', OnlyFullWidth, Printable),
     per_currency(kCCNETCurrencyLength)},
    {Field::CCNETCashboxRemoveTimeout, Parameters, kCCNETCashboxRemoveTimeout},
    {Field::CCNETPartName, Parameters, kCCNETPartName, chars(kPartNameLength, ' ', Trimmed)},
    {Field::ID003Country, Parameters, 652, chars(4, '\0', Trimmed, Printable)},
    {Field::ID003Number, Parameters, 656, kByte, per_channel(1)},
    {Field::FacePosition, Face, face_entry::kPosition, kBe32},
    {Field::FacePulses, Face, face_entry::kNewerPulses, kBe16},
    {Field::FaceChannel, Face, face_entry::kNewerChannel},
};

// In the parameter block.
constexpr int kOptionBits = 25;
constexpr int kFaceBlocksTotal = 735;
constexpr int kDatasetCrc = 766;

constexpr int kMaxFaces = 255;
constexpr int kDatasetVariant = 1;
constexpr std::uint32_t kRamAddress = 0x40000000;
constexpr std::uint32_t kDataAddress = 0x4000041C;

}  // namespace

ZR5Dataset::ZR5Dataset(FormatContext context)
    : NoteValidatorDataset(std::move(context), kFields, kFaceBlock,
                           Bytes(kHeaderSize + kFirstFaceBlock)) {
    ByteEditor blank = editor();
    blank.set_bytes(0, bytes_of(kDownloadMagic));
    blank.set_u8(NewerHeader::kVariant, kDatasetVariant);
    blank.set_u8(NewerHeader::kContent, NewerHeader::kDataset);
    blank.set_be32(NewerHeader::kRamAddress, kRamAddress);
    blank.set_be32(NewerHeader::kDataAddress, kDataAddress);
    blank.set_u8(parameters_start() + kOptionBits, 0xFF);
}

bool ZR5Dataset::OpenArray(ByteView dataset_array) {
    replace_image(dataset_array.to_bytes());
    return ValidChecksum();
}

std::int64_t ZR5Dataset::RamFileLength() const {
    return narrow<std::int32_t>(NewerHeader(image()).ram_length());
}

bool ZR5Dataset::Encrypted() const {
    return image()[NewerHeader::kEncrypted] != 0;
}

std::int64_t ZR5Dataset::face_record_start(int face) const {
    // The records run downwards from the parameter block.
    return parameters_start() - std::int64_t{face} * kFaceRecordSize;
}

std::optional<ByteView> ZR5Dataset::area(Area which, int face) const {
    if (which != Area::Face) {
        return image().from(which == Area::Header ? 0 : parameters_start());
    }
    if (face < 1 || face > kMaxFaces) {
        return std::nullopt;
    }
    return image().from(face_record_start(face));
}

void ZR5Dataset::report_invalid_id003_channel() const {
    prompts().fail("INVALID IDOO3CHANNEL");
}

std::string ZR5Dataset::validator() const {
    return ValidatorType() == kZR5TypeCode ? "ZR5" : "ZR60";
}

void ZR5Dataset::set_validator(std::string_view model) {
    if (const int code = type_code_of_model(model); is_zr5_family(code)) {
        set_ValidatorType(code);
    }
}

void ZR5Dataset::set_FacePosition(int face, std::string_view position) {
    const bool is_hex = position.starts_with("&h") || position.starts_with("&H");
    set_number(Field::FacePosition,
               is_hex ? latin1::hex_value(position.substr(2))
                      : round_half_even(to_number(from_latin1(position))),
               face);
}

std::int64_t ZR5Dataset::FaceBlocksLength(int count) const {
    if (Encrypted()) {
        prompts().tell(GetString(Text::NoFaceSizeOnEncryptedDataset));
        return 0;
    }
    return face_blocks_length(dataset_start() + kFirstFaceBlock, count);
}

std::uint16_t ZR5Dataset::dataset_crc() const {
    return checksum().CalcCRC(image(), dataset_start() + kFirstFaceBlock,
                              FaceBlocksLength(NumberOfFaces()));
}

bool ZR5Dataset::FileChecksumOK() const {
    return NewerHeader(image()).stored_crc() == file_crc();
}

bool ZR5Dataset::DatasetChecksumOK() const {
    return Encrypted() || image().le16(parameters_start() + kDatasetCrc) == dataset_crc();
}

bool ZR5Dataset::ValidChecksum() const {
    return Encrypted() ? FileChecksumOK() : DatasetChecksumOK();
}

void ZR5Dataset::StoreFileChecksum() {
    editor().set_le16(NewerHeader::kCrc, file_crc());
}

void ZR5Dataset::StoreDatasetChecksum() {
    if (!Encrypted()) {
        editor().set_le16(parameters_start() + kDatasetCrc, dataset_crc());
        editor().set_be32(parameters_start() + kFaceBlocksTotal, FaceBlocksLength(NumberOfFaces()));
    }
}

void ZR5Dataset::ResetChecksum() {
    if (!Encrypted()) {
        // In this order: the file checksum covers the dataset checksum.
        StoreDatasetChecksum();
        StoreFileChecksum();
    }
}

void ZR5Dataset::seal() {
    const ByteView dataset_part = image().from(dataset_start());
    StoreFileChecksum();
    editor().set_u8(NewerHeader::kDataCheck, dataset_part.xor_sum());
    editor().set_be32(NewerHeader::kDataLength, dataset_part.length());
}

}  // namespace tessmark
