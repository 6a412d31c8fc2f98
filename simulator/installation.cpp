#include "simulator/installation.h"

#include <stdexcept>

#include "simulator/layouts.h"

namespace tessmark::sim {
namespace {

using namespace layout;

bool take_firmware_text(State& state, std::string text) {
    if (!text.starts_with(state.hardware.text_prefix)) {
        return false;
    }
    text.erase(text.find_last_not_of(std::string(" \0", 2)) + 1);
    state.firmware = text;
    return true;
}

bool install_older_dataset(State& state, ByteSpan file) {
    if (get_le(file, older_file::kCrc) != crc_of(cut(file, kHeaderSize))) {
        return false;
    }
    constexpr std::size_t kFacesPerBlock = older_file::kBlockSize / face::kSize;
    const ByteSpan block = cut(file, kHeaderSize, parameters::kSize);
    const std::size_t blocks =
        (get_le(block, parameters::kFaceCount) + kFacesPerBlock - 1) / kFacesPerBlock;
    const ByteSpan records = cut(file, older_file::kFaceTable, blocks * older_file::kBlockSize);
    const ByteSpan face_data = cut(file, older_file::kFaceTable + records.size());

    state.memory.erase(older_memory::kFaceData,
                       older_memory::kParameters - older_memory::kFaceData);
    state.memory.write(older_memory::kFaceData, face_data);
    state.memory.write(older_memory::kParameters, block);
    for (std::size_t offset = 0; offset < records.size(); offset += face::kSize) {
        state.memory.write(older_memory::kParameters - offset - face::kSize,
                           cut(records, offset, face::kSize));
    }
    return true;
}

bool install_older(State& state, ByteSpan file) {
    if (get_le(file, older_file::kContent) == older_file::kDataset) {
        return install_older_dataset(state, file);
    }
    return take_firmware_text(state, get_text(file, older_file::kFirmwareText));
}

bool install_newer_dataset(State& state, ByteSpan data) {
    const ByteSpan block = cut(data, newer_memory::kFaceAreaSize, parameters::kSize);
    const ByteSpan faces = cut(data, newer_memory::kFaceAreaSize + parameters::kSize);
    const std::size_t length = get_be(block, parameters::kFaceDataLength);
    if (get_le(block, parameters::kFaceCrc) !=
        crc_of(length != 0 ? cut(faces, 0, length) : faces)) {
        return false;
    }
    state.memory.write(newer_memory::kDataset, data);
    return true;
}

/// The list of interfaces as the device publishes it: 16-byte entries, counted from the end.
Bytes interface_table(ByteSpan page) {
    constexpr std::size_t kSize = 128;
    constexpr std::size_t kEntrySize = 16;
    constexpr Field kCount{125};
    constexpr std::string_view kIssue = "01";
    Bytes table(kSize, kErased);
    const std::size_t count = get_le(page, settings_page::kInterfaceCount);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string code = get_text(page, settings_page::kInterfaceCode.at(i));
        put_bytes(table, kSize - (i + 1) * kEntrySize, joined({ascii(code), ascii(kIssue)}));
    }
    put_le(table, kCount, count);
    return table;
}

bool install_table_file(State& state, ByteSpan file, ByteSpan data) {
    const ByteSpan page = cut(data, 0, kPageSize);
    const ByteSpan dataset = cut(file, get_be(file, header::kFirmwareLength));
    const ByteSpan table = cut(dataset, 0, get_le(dataset, section::kLength));
    const Bytes interfaces = interface_table(page);
    if (get_le(table, section::kCrc) != crc_of(cut(table, section::kHeadSize)) ||
        !take_firmware_text(state, get_text(file, header::kFirmwareText))) {
        return false;
    }
    state.memory.write(table_memory::kSettingsPage, page);
    state.memory.write(table_memory::kDataset, dataset);
    state.memory.write(table_memory::kInterfaceTable, interfaces);
    return true;
}

bool install_newer(State& state, ByteSpan file) {
    if (get_le(file, header::kCrc) != crc_of(cut(file, kHeaderSize))) {
        return false;
    }
    const ByteSpan data = cut(file, kHeaderSize + get_be(file, header::kRamLength));
    if (state.hardware.family == Family::Table) {
        return install_table_file(state, file, data);
    }
    if (get_be(file, header::kContent) == header::kFirmware) {
        return take_firmware_text(state, get_text(file, header::kFirmwareText));
    }
    return install_newer_dataset(state, data);
}

}  // namespace

bool header_fits(const Hardware& hardware, ByteSpan header) {
    if (hardware.family == Family::Older) {
        return get_text(header, older_file::kMagic) == kMagicText &&
               hardware.takes_older_type(get_le(header, older_file::kTypeCode));
    }
    if (get_text(header, header::kMagic) != kMagicText ||
        get_be(header, header::kTypeCode) != hardware.type_code) {
        return false;
    }
    if (hardware.family == Family::Newer && get_be(header, header::kContent) == header::kFirmware) {
        return (get_be(header, header::kVariant) == header::kSyncSensorVariant) ==
               (hardware.unit_code == kSyncSensorUnit);
    }
    return true;
}

bool replaces_flash(const Hardware& hardware, ByteSpan header) {
    return hardware.family == Family::Older ||
           (get_be(header, header::kContent) != header::kRamProgram &&
            get_be(header, header::kVariant) != header::kOptionVariant);
}

bool install(State& state, ByteSpan file) {
    try {
        return state.hardware.family == Family::Older ? install_older(state, file)
                                                      : install_newer(state, file);
    } catch (const std::out_of_range&) {
        return false;
    }
}

}  // namespace tessmark::sim
