#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "options/note_validator/firmware.h"

namespace tessmark::zr {

/// The options in the flag byte. Each is on while its bit is clear.
enum Flag : std::size_t {
    kCreditOnRollerExit,
    kCreditAfterJam,
    kNoCcTalkEncryption,
    kNoPollTimeout,
    kNoEscrowRejectDetection,
    kFlagCount,
};

/// Empty for an option whose bit this model leaves alone.
std::optional<int> flag_bit(const Firmware& firmware, Flag flag);
/// Set for the 8-bit ccTalk checksum, clear for the CRC.
inline constexpr int kSimpleChecksumBit = 5;

/// The MDB options that only some firmware has. Each option's number is its bit.
enum MdbOption : std::size_t { kMdbNoResetAfterJams = 3, kMdbPollTimeout = 4, kMdbOptionCount };

/// What a validator has, by its model, interface, version and variant.
struct Features {
    // What it can be asked.
    bool flag_byte = false;
    bool address_query = false;
    bool unit_code_query = false;
    bool key_block = false;
    bool channel_texts = false;
    bool currencies = false;

    // What the user is offered.
    std::array<bool, kFlagCount> flags{};
    std::array<bool, kMdbOptionCount> mdb_options{};
    bool gxp_address = false;
    bool quenby = false;
    bool mdb = false;
    bool sio = false;
    bool cctalk = false;
    bool ccnet_or_id003 = false;
    bool currency_controls = false;
    bool checksum_choice = false;
    bool des_switch = false;
    bool des_key = false;
    bool cashbox_time = false;
    bool part_number = false;
    bool stacker_retry = false;
    bool gxp_escrow = false;
    bool head_type = false;

    // What an edit or an apply keeps up.
    bool channel_texts_move = false;
    bool writes_part_number = false;
    bool writes_cctalk_settings = false;
    std::uint8_t restored_security = 0;
};

/// What a validator can be asked before its record is read does not depend on `CCTExtendedMode`.
Features features_of(const Firmware& firmware, std::uint8_t CCTExtendedMode = 0);

}  // namespace tessmark::zr
