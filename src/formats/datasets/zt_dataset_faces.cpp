// The members of ZTDataset that work on the name table, the QT table and the SPF data.

#include <limits>

#include "base/runtime_error.h"
#include "formats/datasets/spf_loader.h"
#include "formats/datasets/zt_dataset.h"
#include "formats/datasets/zt_layout.h"
#include "formats/latin1.h"
#include "services/prompts.h"
#include "services/texts.h"

namespace tessmark {
namespace {

using namespace zt;

/// A stored 0 stands for the default, so a tolerance of 0 needs another byte.
constexpr int kNoTolerance = 255;

Bytes make_record(const FaceProfile& profile, int index, std::int64_t spf_start, int channel,
                  int pulses) {
    Bytes bytes(face::kProfile + profile.profile_size());
    ByteEditor record(bytes);
    record.set_u8(face::kIndex, index);
    record.set_u8(face::kShortestNote, profile.shortest_note);
    record.set_u8(face::kLongestNote, profile.longest_note);
    record.set_u8(face::kSampleCount, profile.sample_count);
    record.set_le32(face::kSampleWord, profile.sample_count > 0 ? profile.samples[0].second_word
                                                                : profile.closing_word);
    record.set_le32(face::kSpfStart, spf_start);
    record.set_u8(face::kChannel, channel);
    record.set_le16(face::kPulses, pulses);
    record.set_u8(face::kTolerance, face::kDefaultTolerance);
    record.set_bytes(face::kProfile, ByteView(profile.reference).slice(0, profile.profile_size()));
    return bytes;
}

Bytes make_spf_block(const FaceProfile& profile, mCheckSum& checksum) {
    if (profile.sample_count > FaceProfile::kMaxSamples) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    Bytes block(spf::kSamples);
    for (const auto& sample : std::span(profile.samples).first(profile.sample_count)) {
        append_number(block, 4, ByteOrder::Little, sample.first_word);
        append_number(block, 4, ByteOrder::Little, sample.second_word);
        append(block, ByteView(sample.profile).slice(0, profile.profile_size()));
    }
    ByteEditor(block).set_le16(spf::kLength, std::ssize(block));
    ByteEditor(block).set_le16(spf::kCrc, checksum.CalcCRC(block, spf::kSamples));
    return block;
}

void append_to_section(Bytes& table, ByteView tail) {
    append(table, tail);
    ByteEditor(table).set_le16(section::kLength, std::ssize(table));
}

}  // namespace

int ZTDataset::record_size() const {
    return face::kProfile + profile_size();
}

std::int64_t ZTDataset::record_start(int face) const {
    return section::kHeadSize + (std::int64_t{face} - 1) * record_size();
}

void ZTDataset::seal_record(std::int64_t start, int size) {
    const ByteView body = ByteView(qt_table_).slice(start, size).from(face::kIndex);
    ByteEditor(qt_table_).set_le16(start + face::kCrc, checksum().CalcCRC(body, 0));
}

std::string ZTDataset::name_entry(int index) const {
    const ByteView table(names_);
    std::int64_t entry = names::kCodeEntry;
    for (int skipped = 0; skipped < index; ++skipped) {
        entry += 1 + table[entry];
    }
    return table.text(entry + 1, table[entry]);
}

std::string ZTDataset::FaceName(int face) const {
    if (face < 1) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    return name_entry(face);
}

void ZTDataset::set_FaceName(int /*face*/, std::string_view /*name*/) {
    prompts().tell(GetString(Text::CannotChangeFaceName));
}

int ZTDataset::FaceTolerance(int face) const {
    const int stored = number(Field::FaceTolerance, face);
    return stored == kNoTolerance ? 0 : stored;
}

void ZTDataset::set_FaceTolerance(int face, int tolerance) {
    if (!face_table_overflowed_) {
        set_number(Field::FaceTolerance, tolerance == 0 ? kNoTolerance : tolerance, face);
    }
}

void ZTDataset::AddFace(const QString& filename, std::string_view name, int channel, int pulses) {
    FaceProfile profile;
    mSpfLoader::LoadFaceFile(filename, profile);
    add_face(profile, name, channel, pulses);
}

void ZTDataset::add_face(const FaceProfile& profile, std::string_view name, int channel,
                         int pulses) {
    // Whatever can be refused comes before the first change.
    const int index = NumberOfFaces();
    const int count = narrow<std::uint8_t>(index + 1);
    const int table_profile_size = profile.graphs * LengthNormalisationValue();
    if (profile.profile_size() != table_profile_size ||
        (index > 0 && table_profile_size != profile_size())) {
        throw RuntimeError(ErrorNumber::InvalidCall);
    }
    const Bytes record =
        make_record(profile, index, index == 0 ? 0 : std::ssize(spf_data_), channel, pulses);
    const Bytes block = make_spf_block(profile, checksum());
    Bytes entry{narrow<std::uint8_t>(name.size())};
    append(entry, bytes_of(latin1::upper_case(name)));
    narrow<std::int16_t>(names_.size() + entry.size());

    set_NumGraphs(profile.graphs);
    widen_note_range(profile.shortest_note, profile.longest_note);
    if (face_table_overflowed_) {
        return;
    }
    append_to_section(names_, entry);
    raise_highest_channel(channel);
    const std::int64_t start = std::ssize(qt_table_);
    if (start + std::ssize(record) > std::numeric_limits<std::uint16_t>::max()) {
        ByteEditor(qt_table_).set_le16(section::kLength, 0);
        face_table_overflowed_ = true;
        return;
    }
    append_to_section(qt_table_, record);
    set_number(Field::QTTableRecord, record_size());
    ByteEditor(qt_table_).set_le16(qt::kRecordSize, record_size());
    seal_record(start, record_size());
    if (index == 0) {
        spf_data_.clear();
    }
    append(spf_data_, block);
    set_NumberOfFaces(count);
}

}  // namespace tessmark
