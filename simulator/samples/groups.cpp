#include <array>

#include <fmt/format.h>

#include "simulator/layouts.h"
#include "simulator/samples/samples.h"

namespace tessmark::sim::samples {
namespace {

constexpr std::array kTableModels{Model::ZT30, Model::ZT60, Model::ZT120, Model::ZR800};

// How FG3 and FG5 name hardware.
constexpr std::uint8_t kStandardZr5 = 1;
constexpr std::uint8_t kAnyZr60 = 100;
constexpr std::uint8_t kStandardZr60 = 101;
constexpr std::uint8_t kSyncSensorZr60 = 105;
constexpr std::uint8_t kTableZr60 = 106;

constexpr std::size_t kEntrySize = 128;

struct Member {
    Bytes entry;
    Bytes file;
};

/// How a kind of group says where its members are.
struct Directory {
    char kind;
    std::size_t header_size;
    Field start;
    Field length;
    void (*put)(Bytes&, Field, std::uint64_t);
    bool counts_from_file_start;
};

constexpr Directory kFg3{' ', 9, {83, 4}, {79, 4}, put_be, false};
constexpr Directory kFg4{'4', 128, {25, 4}, {29, 4}, put_le, true};
constexpr Directory kFg5{'5', 128, {32, 4}, {36, 4}, put_be, true};

Bytes group(const Directory& directory, std::vector<Member> members) {
    constexpr std::uint8_t kVersion = 1;
    Bytes head = ascii(std::string(layout::kMagicText) + directory.kind);
    extend(head, Bytes{kVersion, static_cast<std::uint8_t>(members.size())});
    head.resize(directory.header_size);
    const std::size_t table_end = head.size() + members.size() * members.front().entry.size();
    Bytes files;
    for (Member& member : members) {
        directory.put(member.entry, directory.start,
                      files.size() + (directory.counts_from_file_start ? table_end : 0));
        directory.put(member.entry, directory.length, member.file.size());
        extend(head, member.entry);
        extend(files, member.file);
    }
    return joined({head, files});
}

Member fg3_member(const Hardware& hardware, std::uint8_t hardware_code,
                  const std::string& interface) {
    constexpr std::size_t kSize = 87;
    constexpr Field kVersions{0, 13};
    constexpr Field kHardware{13, 2};
    constexpr Field kDescription{15, 32};
    const Firmware firmware{.interface = interface};
    // "ZR5032704GXP040" becomes "03.27", then interface version, interface and modification.
    const std::string versions = firmware_text(hardware, firmware).substr(3).insert(2, ".");
    Bytes entry(kSize);
    put_text(entry, kVersions, versions);
    put_be(entry, kHardware, hardware_code);
    put_text(entry, kDescription, interface + " interface", '\0');
    return {entry, firmware_file(hardware, firmware)};
}

Member fg4_member(const Hardware& hardware) {
    constexpr Field kFirmware{0, 16};
    constexpr Field kDataset{16, 8};
    constexpr Field kHardware{24};
    constexpr Field kInterfaceCount{33};
    constexpr Field kInterface{34, 3};
    Bytes entry(kEntrySize);
    put_text(entry, kFirmware, firmware_text(hardware));
    put_text(entry, kDataset, dataset_code(hardware));
    put_le(entry, kHardware, hardware.type_code);
    const std::vector<std::string> codes = interfaces(hardware);
    put_le(entry, kInterfaceCount, codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        put_text(entry, kInterface.at(i), codes[i]);
    }
    return {entry, zt1(hardware)};
}

/// The first two bytes of an FG5 entry.
enum class PartKind : std::uint16_t {
    Firmware = 0x0101,
    FirmwareGroup = 0x0103,
    Dataset = 0x0200,
    TableFile = 0x0400,
};

Member fg5_member(PartKind kind, std::uint8_t device_code, const Hardware& hardware,
                  const Firmware& firmware, Bytes file) {
    constexpr Field kKind{0, 2};
    constexpr Field kDevice{2};
    constexpr Field kDataset{8, 8};
    constexpr Field kFirmware{16, 16};
    Bytes entry(kEntrySize);
    put_be(entry, kKind, static_cast<std::uint16_t>(kind));
    put_be(entry, kDevice, device_code);
    put_text(entry, kDataset, dataset_code(hardware));
    put_text(entry, kFirmware, firmware_text(hardware, firmware), '0');
    return {entry, std::move(file)};
}

}  // namespace

Bytes dl1() {
    return joined({cr3(Model::ZR3), cr3(Model::ZR4), cr3({Model::ZR4, kMagHeadUnit})});
}

Bytes fg3() {
    return group(kFg3, {fg3_member(Model::ZR5, kStandardZr5, "GXP"),
                        fg3_member(Model::ZR5, kStandardZr5, "CCT"),
                        fg3_member(Model::ZR60, kStandardZr60, "GXP"),
                        fg3_member(Model::ZR60, kStandardZr60, "CCT"),
                        fg3_member({Model::ZR60, kSyncSensorUnit}, kSyncSensorZr60, "GXP")});
}

Bytes fg4() {
    std::vector<Member> members;
    members.reserve(kTableModels.size());
    for (const Model model : kTableModels) {
        members.push_back(fg4_member(model));
    }
    return group(kFg4, members);
}

Bytes fg5() {
    constexpr Field kModel{14, 6};
    const Hardware plain(Model::ZR60);
    const Hardware with_table(Model::ZR60, kZr60TableUnit);
    const Firmware cctalk{.interface = "CCT"};
    Bytes file = group(
        kFg5,
        {fg5_member(PartKind::Firmware, kStandardZr60, plain, {}, firmware_file(plain)),
         fg5_member(PartKind::Firmware, kStandardZr60, plain, cctalk, firmware_file(plain, cctalk)),
         fg5_member(PartKind::FirmwareGroup, kSyncSensorZr60, plain, {}, fg3()),
         fg5_member(PartKind::Dataset, kAnyZr60, plain, {}, cr5(plain)),
         fg5_member(PartKind::TableFile, kTableZr60, with_table, {}, zt1(with_table))});
    put_text(file, kModel, plain.name);
    return file;
}

Files all() {
    Files files{
        {"ZR3.zr3", firmware_file(Model::ZR3)},
        {"ZR4.zr4", firmware_file(Model::ZR4)},
        {"ZR5.zr5", firmware_file(Model::ZR5)},
        {"ZR60.zr60", firmware_file(Model::ZR60)},
        {"ZR3.cr3", cr3(Model::ZR3)},
        {"ZR4.cr3", cr3(Model::ZR4)},
        {"ZR5.cr5", cr5(Model::ZR5)},
        {"ZR60.cr5", cr5(Model::ZR60)},
        {"ZR61.zt1", zt1(Model::ZR61)},
        {"ZT60.czt", czt(Model::ZT60)},
        {"Merged.dl1", dl1()},
        {"Group.FG3", fg3()},
        {"Group.FG4", fg4()},
        {"Group.FG5", fg5()},
    };
    for (const Hardware hardware : kTableModels) {
        files[fmt::format("{}.zt1", hardware.name)] = zt1(hardware);
    }
    return files;
}

}  // namespace tessmark::sim::samples
