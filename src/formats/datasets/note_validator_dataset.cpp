#include "formats/datasets/note_validator_dataset.h"

#include <utility>

#include "base/runtime_error.h"
#include "services/files.h"

namespace tessmark {
namespace {

using namespace field_table;
using namespace parameter_block;

constexpr FieldRow kSharedFields[] = {
    {Field::PulseLowTime, Parameters, kPulseLowTime},
    {Field::ValuePerChannel, Parameters, kValuePerChannel, kByte, per_channel(1)},
    {Field::NumberOfFaces, Parameters, kNumberOfFaces},
    {Field::HighestChannel, Parameters, kHighestChannel},
    {Field::ValueMultiplier, Parameters, kValueMultiplier, kBe24},
    {Field::SelfCal, Parameters, 24, bit(7)},
    {Field::LensTape, Parameters, 25, inverted_bit(0)},
    {Field::BeltHold, Parameters, 25, inverted_bit(1)},
    {Field::FlapStrim, Parameters, 25, bit(2)},
    {Field::TwistedNotes, Parameters, 25, bit(3)},
    {Field::UseRearFlapForPosition, Parameters, 25, inverted_bit(4)},
    {Field::LongestNote, Parameters, 26},
    {Field::ShortestNote, Parameters, 27},
    {Field::MDBValueMultiplier, Parameters, kMDBValueMultiplier, kBe16},
    {Field::MDBCountryCode, Parameters, kMDBCountryCode, kBe16},
    {Field::WindowSlots, Parameters, 32},
    {Field::MDBDecimalPlaces, Parameters, kMDBDecimalPlaces},
    {Field::DatasetCode, Parameters, kDatasetCode, chars(kDatasetCodeLength)},
    {Field::CountryCode, Parameters, kDatasetCode, chars(3)},
    {Field::SlotWidth, Parameters, 42},
    {Field::StraightNoteThreshold, Parameters, 43},
    {Field::CCTExtendedMode, Parameters, kCCTExtendedMode, kZeroFlag},  // One byte serves both.
    {Field::RatioMultiplier, Parameters, 44},
    {Field::CCTChannelValue, Parameters, kCCTChannelValue, chars(kChannelValueLength, '\0'),
     per_channel(kChannelValueStride)},
    {Field::CCTMultiplier, Parameters, kCCTMultiplier, kLe16, per_currency(kCCTScalingStride)},
    {Field::CCTDecimalPos, Parameters, kCCTDecimalPos, kByte, per_currency(kCCTScalingStride)},
    {Field::ZR4CheckSlot, Parameters, 611},
    {Field::StackerRetryTime, Parameters, kStackerRetryTime,
     byte_with_zero_as(DownloadDS::kDefaultStackerRetryTime)},
    {Field::PulseHighTime, Parameters, kPulseHighTime},
    {Field::FaceName, Face, 0, chars(face_entry::kNameLength)},
    {Field::FaceSecurity, Face, face_entry::kSecurity},
    constant(Field::PulseMultiplier, 1),
};

}  // namespace

int NoteValidatorDataset::FaceBlockShape::length(int item_count) const {
    return narrow<std::int16_t>(item_count * item_size + fixed_size);
}

NoteValidatorDataset::NoteValidatorDataset(FormatContext context, Table own_fields,
                                           FaceBlockShape shape, Bytes image)
    : TabledDataset(std::move(context), {kSharedFields, own_fields}),
      shape_(shape),
      image_(std::move(image)) {}

bool NoteValidatorDataset::load(const QString& filename) {
    try {
        image_ = read_file(filename);
        return !image_.empty() && accepts_file();
    } catch (const RuntimeError&) {
        return false;
    }
}

bool NoteValidatorDataset::WriteFile(const QString& filename) {
    try {
        seal();
        write_file_atomically(filename, image_);
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

ByteView NoteValidatorDataset::face_block(std::int64_t start) const {
    return image().slice(start, face_blocks_length(start, 1));
}

std::int64_t NoteValidatorDataset::face_blocks_length(std::int64_t start, int count) const {
    std::int64_t total = 0;
    for (int face = 0; face < count; ++face) {
        total += shape_.length(image()[start + total]);
    }
    return total;
}

}  // namespace tessmark
