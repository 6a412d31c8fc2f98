// The members of ZTDataset that read, seal and write the file, firmware part included.

#include <utility>

#include "base/download_header.h"
#include "base/runtime_error.h"
#include "formats/blocks.h"
#include "formats/datasets/zt_dataset.h"
#include "formats/datasets/zt_layout.h"
#include "services/files.h"
#include "services/numbers.h"
#include "services/prompts.h"
#include "services/texts.h"

namespace tessmark {
namespace {

using namespace zt;

constexpr int kFirmwareVersionSize = 16;

/// `Length` is the type that the section's length must fit.
template <class Length>
Bytes read_section(ByteView dataset_part, std::int64_t start) {
    const auto length = narrow<Length>(dataset_part.le16(start + section::kLength));
    if (length < section::kHeadSize) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    return dataset_part.slice(start, length).to_bytes();
}

}  // namespace

bool ZTDataset::load(const QString& filename) {
    return OpenArray(read_file(filename));
}

bool ZTDataset::OpenArray(ByteView dataset_array) {
    firmware_.reset();
    try {
        std::int64_t dataset_start = 0;
        if (header_layout(dataset_array) == HeaderLayout::Newer) {
            dataset_start = dataset_array.be32(NewerHeader::kFirmwareLength);
            if (dataset_start < NewerHeader::kSize) {
                return false;
            }
            firmware_ = dataset_array.slice(0, dataset_start).to_bytes();
        }
        read_sections(dataset_array.from(dataset_start));
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

void ZTDataset::read_sections(ByteView dataset_part) {
    config_ = read_section<std::int16_t>(dataset_part, 0);
    const int maths_size = config_table()[config::kMathsCount] * config::kMathsEntrySize;
    if (ConfigTableSize() == config::kGraphCounts + NumGraphs() + maths_size) {
        // The older form, which ends with the DSP table.
        config_.resize(config_.size() + config::kCcnetSize);
        ByteEditor(config_).set_le16(section::kLength, std::ssize(config_));
    }
    names_ = read_section<std::int16_t>(dataset_part, config_table().le32(config::kNameTableStart));
    qt_table_ =
        read_section<std::uint16_t>(dataset_part, config_table().le32(config::kQtTableStart));
    const std::int64_t spf_start = config_table().le32(config::kSpfDataStart);
    spf_data_ =
        dataset_part.holds(spf_start, 1) ? dataset_part.from(spf_start).to_bytes() : Bytes();
}

QString ZTDataset::DefaultFileName() const {
    return safe_file_name(
        from_latin1(firmware_ ? DatasetCode() + "_" + firmware_version() : DatasetCode()));
}

void ZTDataset::ResetChecksum() {
    if (face_table_overflowed_) {
        return;
    }
    ByteEditor(config_).set_le16(section::kCrc,
                                 checksum().CalcCRC(config_table(), section::kHeadSize));
    ByteEditor(names_).set_le16(section::kCrc, checksum().CalcCRC(names_, section::kHeadSize));
    for (int face = 1; face <= NumberOfFaces(); ++face) {
        seal_record(record_start(face), record_size());
    }
}

bool ZTDataset::WriteFile(const QString& filename) {
    if (face_table_overflowed_) {
        return false;
    }
    if (spf_data_.empty()) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    const Bytes dataset_part = build_dataset_part();
    Bytes file;
    if (firmware_) {
        refresh_firmware(dataset_part);
        file = *firmware_;
    }
    append(file, dataset_part);
    write_file_atomically(filename, file);
    return true;
}

Bytes ZTDataset::build_dataset_part() {
    const std::int64_t qt_start = ConfigTableSize() + std::ssize(names_);
    const std::int64_t spf_start = next_page(qt_start + std::ssize(qt_table_));
    ByteEditor table(config_);
    table.set_le32(config::kNameTableStart, ConfigTableSize());
    table.set_le32(config::kQtTableStart, qt_start);
    table.set_le32(config::kSpfDataStart, spf_start);
    ResetChecksum();

    Bytes part = config_table().to_bytes();
    append(part, names_);
    append(part, qt_table_);
    part.resize(spf_start);
    append(part, spf_data_);
    part.resize(round_up(std::ssize(part), kPageSize));
    return part;
}

void ZTDataset::refresh_firmware(ByteView dataset_part) {
    ByteEditor firmware(*firmware_);
    const std::int64_t block = NewerHeader(firmware).data_offset();
    if (!firmware.holds(block, settings::kSize)) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    fill_settings_block(block);
    refresh_pulse_record(block);
    firmware.set_be32(NewerHeader::kDataLength, firmware.length() - block + dataset_part.length());
    firmware.set_be32(NewerHeader::kFirmwareLength, firmware.length());
    firmware.set_u8(NewerHeader::kBezelWidth, ZTBezelWidth());
    firmware.set_u8(NewerHeader::kBezelSubType, ZTBezelWidthSubType());
    firmware.set_bytes(NewerHeader::kDatasetCode,
                       ByteView(names_).slice(names::kCode, names::kCodeSize));

    std::uint16_t crc = checksum().CalcCRC(firmware, NewerHeader::kSize);
    checksum().UpdateCRC(dataset_part, crc);
    firmware.set_le16(NewerHeader::kCrc, crc);
}

void ZTDataset::fill_settings_block(std::int64_t block) {
    Bytes copies = config_table().to_bytes();
    append(copies, names_);
    const ByteView faces(qt_table_);
    const std::int64_t stride = faces.le16(qt::kRecordSize);
    for (int index = 0; index < NumberOfFaces(); ++index) {
        append(copies, faces.slice(section::kHeadSize + index * stride + face::kChannel,
                                   settings::kFaceEntrySize));
    }
    if (copies.size() > settings::kPulseRecordLength) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    ByteEditor(*firmware_).set_bytes(block, copies);
}

void ZTDataset::refresh_pulse_record(std::int64_t block) {
    if (PulseLowTime() == 0 || PulseHighTime() == 0) {
        return;
    }
    ByteEditor firmware(*firmware_);
    firmware.set_u8(block + settings::kPulseLowTime, PulseLowTime());
    firmware.set_u8(block + settings::kPulseHighTime, PulseHighTime());
    firmware.set_u8(block + settings::kPulseMultiplier, PulseMultiplier());
    const int count =
        firmware.le16(block + settings::kPulseRecordLength) - settings::kPulseRecordUnprotected;
    firmware.set_le16(block + settings::kPulseRecordCrc,
                      checksum().CalcCRC(firmware, block + settings::kPulseRecordBody, count));
}

std::string ZTDataset::firmware_version() const {
    if (!firmware_) {
        return {};
    }
    return ByteView(*firmware_).text(NewerHeader::kFirmwareVersion, kFirmwareVersionSize);
}

bool ZTDataset::AttachFirmwareFile(const QString& ff) {
    if (ZTBezelWidth() == kBezelWidthNotSet) {
        prompts().fail(GetString(Text::BezelWidthNotSet));
        return false;
    }
    Bytes file = read_file(ff);
    if (header_layout(file) != HeaderLayout::Newer || file.size() < NewerHeader::kSize) {
        return false;
    }
    firmware_ = std::move(file);
    return true;
}

void ZTDataset::ExtractFirmwareFile(const QString& ff) const {
    if (!firmware_) {
        throw RuntimeError(ErrorNumber::InvalidCall);
    }
    write_file_atomically(ff, *firmware_);
}

}  // namespace tessmark
