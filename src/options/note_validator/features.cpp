#include "options/note_validator/features.h"

#include "options/note_validator/option_layout.h"

namespace tessmark::zr {
namespace {

constexpr int kOlderEscrowRejectBit = 3;
constexpr int kFirstIssueWithJamOption = 4;
constexpr std::uint8_t kEarlyStandardSecurity = 110;

void add_older_features(Features& has, const Firmware& firmware, std::uint8_t extended_mode) {
    const double version = firmware.FirmwareVersion;
    // Versions 1 and 2 were developed side by side, so most options came to each in its own time.
    const bool credit_options = (version > 1.15 && version < 2) || version > 2.15;
    has.head_type = firmware.ModelPrefix == "ZR4";
    has.flags[kCreditOnRollerExit] = has.head_type && credit_options;
    has.flags[kCreditAfterJam] = credit_options;
    has.flags[kNoEscrowRejectDetection] = (firmware.FirmwareVariant > "024" && version > 1.15) ||
                                          (version > 1.16 && version < 2) || version > 2.16;
    has.gxp_escrow = true;

    has.key_block = has.des_key = has.cctalk;
    has.channel_texts = has.currencies = version > 2;
    has.currency_controls =
        has.cctalk && extended_mode == 0 && ((version > 1.16 && version <= 2) || version >= 2.16);
}

void add_newer_features(Features& has, const Firmware& firmware, std::uint8_t extended_mode) {
    const double version = firmware.FirmwareVersion;
    const QString& variant = firmware.FirmwareVariant;
    const bool zr60 = firmware.ModelName == "ZR60";
    // What came in the course of version 3.19 is told by the variant.
    const auto came_after = [&](const char* last_without) {
        return version > 3.19 || (version > 3.18 && variant > last_without);
    };
    const auto offered_after = [&](const char* last_without) {
        return variant.startsWith('P') || came_after(last_without);
    };
    has.flag_byte = version > 3.18;
    has.unit_code_query = version > 3.19;
    has.address_query =
        version > 3.19 || (came_after("025") && variant != "028" && variant != "029");
    has.gxp_address = offered_after("025");
    has.sio = firmware.runs({"SIO"}) && version >= 3.22;
    has.ccnet_or_id003 = firmware.runs({"CCN", "ID3"});

    has.flags[kCreditOnRollerExit] = zr60 && has.flag_byte;
    has.flags[kCreditAfterJam] = has.flag_byte;
    has.flags[kNoCcTalkEncryption] = has.cctalk && offered_after("026");
    has.flags[kNoPollTimeout] = has.ccnet_or_id003 && has.flag_byte;
    has.flags[kNoEscrowRejectDetection] = offered_after("039");

    has.key_block = has.cctalk || has.ccnet_or_id003;
    has.channel_texts = extended_mode != record::kNoCcTalkTexts;
    has.currencies = has.channel_texts && firmware.runs({"CCT", "CCN"});
    has.currency_controls = has.currencies && has.cctalk && version >= 3.19;
    has.checksum_choice = has.cctalk && version > 3.19;
    has.des_switch = has.cctalk && version > (zr60 ? 3.23 : 3.24);
    has.cashbox_time = firmware.runs({"ID3"}) || (firmware.runs({"CCN"}) && version > 3.18);
    has.part_number = has.channel_texts && firmware.runs({"CCN"}) && version >= 3.19;
}

}  // namespace

std::optional<int> flag_bit(const Firmware& firmware, Flag flag) {
    if (flag == kCreditOnRollerExit && firmware.ModelPrefix != "ZR4" &&
        firmware.ModelName != "ZR60") {
        return std::nullopt;
    }
    if (!firmware.is_newer() && flag >= kNoPollTimeout) {
        return flag == kNoPollTimeout ? std::nullopt : std::optional(kOlderEscrowRejectBit);
    }
    return static_cast<int>(flag);
}

Features features_of(const Firmware& firmware, std::uint8_t CCTExtendedMode) {
    const double version = firmware.FirmwareVersion;
    Features has;
    has.quenby = firmware.runs({"QNB"});
    has.mdb = firmware.runs({"MDB"});
    has.cctalk = firmware.runs({"CCT"});
    has.stacker_retry = firmware.ModelName != "ZR60" && version >= 1.13;
    has.mdb_options.fill(true);
    has.mdb_options[kMdbNoResetAfterJams] = firmware.InterfaceIssue >= kFirstIssueWithJamOption;
    has.mdb_options[kMdbPollTimeout] = firmware.is_newer() && version >= 3.23;

    has.channel_texts_move = CCTExtendedMode != record::kNoCcTalkTexts && version > 2.15;
    has.writes_part_number = version > 3;
    has.writes_cctalk_settings = has.cctalk && version > 2;
    has.restored_security = version >= 2.01 ? 0 : kEarlyStandardSecurity;
    (firmware.is_newer() ? add_newer_features : add_older_features)(has, firmware, CCTExtendedMode);
    return has;
}

}  // namespace tessmark::zr
