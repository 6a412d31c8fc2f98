#include "simulator/abilities/option_update.h"

#include <algorithm>
#include <stdexcept>

#include "simulator/layouts.h"
#include "simulator/samples/parts.h"

namespace tessmark::sim {
namespace {

using namespace layout;

constexpr std::uint8_t kTableSupport = 0x47;
constexpr std::uint8_t kInterfaceBlock = 0x68;
constexpr std::uint8_t kProbe = 0x69;
constexpr std::uint8_t kTableStart = 0x71;

constexpr std::uint32_t kProgramAddress = 0x200000;
constexpr std::uint32_t kBlockAddress =
    table_memory::kSettingsPage + settings_page::kInterfaceBlock.offset;

namespace block {
constexpr std::size_t kSize = settings_page::kInterfaceBlock.width;
constexpr Field kInterface{9, 3};
constexpr Field kMark{127};
constexpr std::uint8_t kUseDefault = 0x00;
constexpr std::uint8_t kSwitch = 0x55;
constexpr std::uint8_t kValid = 0xAA;
}  // namespace block

namespace image {
constexpr std::size_t kFirstBlock = 24;
constexpr std::size_t kBlocks = 7;
constexpr std::size_t kSize = kBlocks * State::kEepromBlockSize;
constexpr std::size_t kBody = 6;
constexpr Field kAddress{6};
constexpr std::size_t kCcTalkKeys = 7;
constexpr Field kUsesDefaultKey{19};
constexpr Field kCcTalkAddress{20};
constexpr Field kMdbBits{27};
constexpr Field kSupplyMonitor{39};
constexpr Field kParallelPulse{50, 2};
constexpr std::size_t kDesKey = 56;
}  // namespace image

struct Program {
    Model model;
    std::uint8_t unit_code;
    std::string_view name;
    std::uint8_t header_type = 1;
};

constexpr Program kPrograms[] = {
    {Model::ZT30, 11, "ZTOptionUpdate.bin"},
    {Model::ZT30, 17, "ZT30120AsicOptionUpdate.bin", 2},
    {Model::ZT60, 12, "ZT60OptionUpdate.bin"},
    {Model::ZT120, 14, "ZTOptionUpdate.bin"},
    {Model::ZT120, 18, "ZT30120AsicOptionUpdate.bin", 2},
    {Model::ZR800, 16, "ZR800OptionUpdate.bin"},
    {Model::ZR5, kZr5TableUnit, "ZR5AsicOptionUpdate.bin"},
    {Model::ZR60, kZr60TableUnit, "ZR60AsicOptionUpdate.bin"},
    {Model::ZR61, kZr5TableUnit, "ZR61OptionUpdate.bin"},
};

Bytes factory_image(std::uint8_t address) {
    Bytes bytes(image::kSize);
    put_le(bytes, image::kAddress, address);
    put_bytes(bytes, image::kCcTalkKeys, Bytes{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6});
    put_le(bytes, image::kUsesDefaultKey, 1);
    put_le(bytes, image::kCcTalkAddress, 40);
    put_le(bytes, image::kMdbBits, 1);
    put_le(bytes, image::kSupplyMonitor, 1);
    put_le(bytes, image::kParallelPulse, samples::kPulseLow);
    put_bytes(bytes, image::kDesKey, noise(8, "DES key"));
    put_le(bytes, section::kCrc, crc_of(cut(bytes, image::kBody)));
    return bytes;
}

void require(bool holds, const std::string& otherwise) {
    if (!holds) {
        throw std::invalid_argument(otherwise);
    }
}

void check_program(const Hardware& hardware, ByteSpan file) {
    const auto is_ours = [&](const Program& program) {
        return program.model == hardware.model && program.unit_code == hardware.unit_code &&
               program.header_type == get_be(file, header::kHeaderType) &&
               begins_with(cut(file, kHeaderSize), ascii(program.name));
    };
    require(std::any_of(std::begin(kPrograms), std::end(kPrograms), is_ours),
            "a program for other hardware");
    require(get_be(file, header::kRamAddress) == kProgramAddress, "wrong program address");
}

void check_options(ByteSpan interface, ByteSpan options) {
    const ByteSpan covered = cut(cut(interface, 0, block::kMark.offset), section::kHeadSize);
    require(get_le(interface, section::kCrc) == crc_of(covered), "bad interface block CRC");
    require(get_le(options, section::kCrc) == crc_of(cut(options, image::kBody)),
            "bad option image CRC");
    const std::uint32_t mark = get_le(interface, block::kMark);
    require(mark == block::kUseDefault || mark == block::kSwitch, "bad interface mark");
}

void check_table(ByteSpan bytes) {
    constexpr Field kRecordCrc{0, 2};
    require(get_le(bytes, table::kSamplesStart) == bytes.size(), "wrong table length");
    const ByteSpan head = cut(bytes, 0, get_le(bytes, table::kNamesStart));
    require(get_le(head, section::kCrc) == crc_of(cut(head, section::kHeadSize)), "bad table CRC");
    const ByteSpan records = cut(bytes, get_le(bytes, table::kFacesStart) + section::kHeadSize);
    const std::size_t size = get_le(bytes, table::kFaceRecordSize);
    for (std::size_t i = 0; i < get_le(bytes, table::kFaceCountCopy); ++i) {
        const ByteSpan record = cut(records, i * size, size);
        require(get_le(record, kRecordCrc) == crc_of(cut(record, kRecordCrc.width)),
                "bad face CRC");
    }
}

}  // namespace

OptionUpdate::OptionUpdate(Device& device) : Ability(device) {
    store_option_image(factory_image(state().address));
}

Files OptionUpdate::programs() {
    Files files;
    for (const Program& program : kPrograms) {
        Bytes code = noise(samples::kRamCodeSize, program.name);
        put_bytes(code, 0, ascii(program.name));
        files[std::string(program.name)] = code;
    }
    return files;
}

Bytes OptionUpdate::interface_block() const {
    return state().memory.read(kBlockAddress, block::kSize);
}

Bytes OptionUpdate::option_image() const {
    Bytes bytes;
    for (std::size_t i = 0; i < image::kBlocks; ++i) {
        extend(bytes, state().eeprom[image::kFirstBlock + i]);
    }
    return bytes;
}

void OptionUpdate::store_option_image(ByteSpan bytes) {
    for (std::size_t i = 0; i < image::kBlocks; ++i) {
        state().eeprom[image::kFirstBlock + i] =
            copy_of(cut(bytes, i * State::kEepromBlockSize, State::kEepromBlockSize));
    }
}

std::optional<Reply> OptionUpdate::handle(const Request& request) {
    const auto reads = [&](std::uint8_t function) {
        return request.is({code::kExpansion, code::kEngineering, function, code::kRead});
    };
    if (request.is_function(code::kEeprom)) {
        // Other commands can have changed the address that the image shows.
        put_le(state().eeprom[image::kFirstBlock], image::kAddress, state().address);
    }
    if (reads(kTableSupport) || request.is_function(kProbe)) {
        return Reply::ok();
    }
    if (reads(kInterfaceBlock)) {
        return Reply::ok(interface_block());
    }
    if (request.is_function(kTableStart)) {
        return Reply::ok(little_endian(table_memory::kDataset, 4));
    }
    return std::nullopt;
}

void OptionUpdate::on_download(const Download& download) {
    if (get_be(download.image, header::kVariant) != header::kOptionVariant) {
        return;
    }
    try {
        apply(download.image);
        refusal_.clear();
        ++applied_;
    } catch (const std::logic_error& error) {
        refusal_ = error.what();
    }
}

void OptionUpdate::apply(ByteSpan file) {
    const ByteSpan data = cut(file, kHeaderSize + get_be(file, header::kRamLength));
    Bytes interface = copy_of(cut(data, 0, block::kSize));
    const ByteSpan options = cut(data, block::kSize, image::kSize);
    const ByteSpan configuration = cut(data, kPageSize);
    check_program(state().hardware, file);
    check_options(interface, options);
    check_table(configuration);

    if (get_le(interface, block::kMark) == block::kSwitch) {
        put_le(interface, block::kMark, block::kValid);
    }
    state().memory.write(kBlockAddress, interface);
    state().memory.write(table_memory::kDataset, configuration);
    store_option_image(options);
    state().address = get_le(options, image::kAddress);
}

std::optional<std::string> OptionUpdate::obey(Words& words) {
    if (!words.take("settings")) {
        return std::nullopt;
    }
    return "interface " + get_text(interface_block(), block::kInterface) + ", " +
           std::to_string(applied_) + " updates applied" +
           (refusal_.empty() ? "" : ", the last refused: " + refusal_);
}

std::string OptionUpdate::help() const {
    return "settings                  the interface, and what became of the option updates\n";
}

}  // namespace tessmark::sim
