#include "options/ztfile/dataset_file.h"

#include "base/download_header.h"
#include "formats/datasets/zt_layout.h"
#include "options/configtable/interface_block.h"
#include "options/configtable/table_codec.h"
#include "services/files.h"
#include "services/numbers.h"
#include "services/texts.h"

namespace tessmark::zt {
namespace {

constexpr int kVersion = 64;
constexpr int kVersionLength = 4;
// Versions are compared as texts.
constexpr const char* kFirstVersionWithInterfaces = "1.03";
constexpr const char* kFirstVersionWithPulses = "1.05";
/// Its place in the settings block of the firmware.
constexpr int kInterfaceBlock = 3840;

bool has_pulse_settings(const ZTSettingsRecord& record) {
    return record.FileVersion >= kFirstVersionWithPulses;
}

/// Throws OutOfRange unless the block lies in `prefix`, clear of the table.
ByteEditor interface_block_in(Bytes& prefix) {
    const std::int64_t start = NewerHeader(prefix).data_offset() + kInterfaceBlock;
    if (!ByteView(prefix).holds(start, interface_block::kSize)) {
        throw RuntimeError(ErrorNumber::OutOfRange, "interface block");
    }
    return std::span(prefix).subspan(start, interface_block::kSize);
}

void decode_firmware(ZTSettingsRecord& record, ByteView file) {
    record.FileVersion = from_latin1(file.text(kVersion, kVersionLength)).replace(QChar(), '0');
    if (lists_interfaces(record)) {
        constexpr int kLength = interface_block::kCodeLength;
        const ByteView list =
            file.from(NewerHeader(file).data_offset() + settings::kInterfaceTable);
        for (int i = 0; i < list[0]; ++i) {
            record.InterfaceCodes << from_latin1(list.text(1 + i * kLength, kLength));
        }
    }
    if (has_pulse_settings(record)) {
        const ByteView block = interface_block_in(record.FilePrefix);
        record.FilePulseHigh = block[interface_block::kPulseHigh];
        record.FilePulseLow = block[interface_block::kPulseLow];
        record.FilePulseMultiplier = block[interface_block::kPulseMultiplier];
    }
}

}  // namespace

std::optional<ZTSettingsRecord> LoadZTFileData(const QString& path, Prompts& prompts) {
    const Bytes FileImage = read_file(path);
    const ByteView file = FileImage;
    if (!file.has_text(0, kDownloadMagic)) {
        prompts.warn(path + ' ' + GetString(Text::NotADownloadFile));
        return std::nullopt;
    }
    const std::int64_t TableFileOffset = file.be32(NewerHeader::kFirmwareLength);
    const ByteView table = file.from(TableFileOffset);
    if (TableFileOffset < NewerHeader::kSize || !has_table_marker(table)) {
        prompts.warn(path + ' ' + GetString(Text::ConfigurationDataNotValid));
        return std::nullopt;
    }
    // A save would give a file that lacks some of its note data a valid CRC.
    if (!NewerHeader(file).is_complete()) {
        throw RuntimeError(ErrorNumber::InputPastEnd);
    }
    ZTSettingsRecord record = decode_table(table, TableSource::File);
    record.FilePrefix = file.slice(0, TableFileOffset).to_bytes();
    record.FileTail = table.from(record.TableLength()).to_bytes();
    decode_firmware(record, file);
    return record;
}

bool lists_interfaces(const ZTSettingsRecord& record) {
    return record.FileVersion >= kFirstVersionWithInterfaces;
}

bool offers_interface(const ZTSettingsRecord& record, const QString& code) {
    return !lists_interfaces(record) || record.InterfaceCodes.contains(code);
}

bool offers_pulses(const ZTSettingsRecord& record) {
    return record.FilePulseHigh != 0 && record.FilePulseLow != 0 && record.FilePulseMultiplier != 0;
}

void write_back_file(ZTSettingsRecord& record) {
    write_back_table(record, TableSource::File);
    if (has_pulse_settings(record)) {
        ByteEditor block = interface_block_in(record.FilePrefix);
        block.set_u8(interface_block::kPulseHigh, record.FilePulseHigh);
        block.set_u8(interface_block::kPulseLow, record.FilePulseLow);
        block.set_u8(interface_block::kPulseMultiplier, record.FilePulseMultiplier);
    }
}

Bytes sealed_file(const ZTSettingsRecord& record, const Global::CrcRegister& crc) {
    Bytes file = record.FilePrefix;
    if (has_pulse_settings(record)) {
        interface_block::seal(interface_block_in(file), crc);
    }
    append(file, sealed_table(record, crc));
    append(file, record.FileTail);
    // Last, since it covers all the others.
    ByteEditor(file).set_le16(NewerHeader::kCrc,
                              crc.crc_of(ByteView(file).from(NewerHeader::kSize)));
    return file;
}

}  // namespace tessmark::zt
