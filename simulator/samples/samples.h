#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulator/files.h"
#include "simulator/hardware.h"
#include "simulator/octets.h"

/// Generated files of each kind, with valid checksums and noise in place of code and note data.
/// By default they are newer than what a simulated validator starts with, so that programming one
/// shows: the firmware is two versions later, and the notes are euros instead of pounds.
namespace tessmark::sim::samples {

struct Firmware {
    int version = 0;  ///< Times 100; 0 for two after the model's factory version.
    std::string interface = "GXP";
};

/// Each channel has two faces, named like "EUR5 FRONT" and "EUR5 BACK", that give as many pulses
/// as the channel's value.
struct Currency {
    std::string country = "EUR";
    int issue = 2;
    std::vector<std::uint32_t> values{5, 10, 20, 50};
    std::uint32_t multiplier = 1;     ///< 0 makes a ZT dataset with full values.
    std::uint16_t mdb_code = 0x1978;  ///< The MDB country code.
};

/// What a validator starts with: GBP 5, 10 and 20, issue 1.
Currency factory_currency();

/// Such as "ZR5032704GXP040" or "ZT00604101507000".
std::string firmware_text(const Hardware& hardware, const Firmware& firmware = {});
/// Such as "EUR01302".
std::string dataset_code(const Hardware& hardware, const Currency& currency = {});
/// The interfaces in the firmware of a configuration-table device, GXP first.
std::vector<std::string> interfaces(const Hardware& hardware);

/// A zr3, zr4, zr5 or zr60 file.
Bytes firmware_file(const Hardware& hardware, const Firmware& firmware = {});

enum class FaceFormat { Tube, Spf };
/// For a ZR3 or ZR4. The unit code says whether it is for a magnetic head.
Bytes cr3(const Hardware& hardware, const Currency& currency = {},
          FaceFormat format = FaceFormat::Tube);
/// For a ZR5 or ZR60.
Bytes cr5(const Hardware& hardware, const Currency& currency = {});
/// For a configuration-table device: the dataset alone, and behind its firmware.
Bytes czt(const Hardware& hardware, const Currency& currency = {});
Bytes zt1(const Hardware& hardware, const Firmware& firmware = {}, const Currency& currency = {});

/// A merged currency file is whole cr3 images one after the other, with no directory and no
/// padding: each section's length is its own block count, and its type code says which validator
/// it fits. All sections have one dataset code. These are for a ZR3, a ZR4 and a ZR4 with a
/// magnetic head, in that order.
Bytes dl1();
/// Firmware for ZR5 (GXP, CCT), ZR60 (GXP, CCT) and ZR60SD (GXP), in that order.
Bytes fg3();
/// The zt1 files for ZT30, ZT60, ZT120 and ZR800, in that order.
Bytes fg4();
/// For the ZR60 family, in this order: firmware for the standard unit (GXP, CCT), fg3() for the SD
/// unit, a cr5 offered to both, and a zt1 for the unit with a configuration table.
Bytes fg5();

/// A placeholder for one of the maker's device programs, which an ability can recognise because
/// its code begins with `name`. With the content of a RAM program it runs alone; with any other it
/// is the front of an option image.
Bytes program(const Hardware& hardware, std::uint8_t content, const std::string& name);

/// One or more of each kind, named like "ZR5.zr5", "ZR4.cr3", "ZT60.zt1" and "Group.FG3".
Files all();

}  // namespace tessmark::sim::samples
