/*
 * Lays the user's entries over the bytes that were read from the validator. build_record,
 * build_settings_block and build_flags start from a copy of the read bytes and replace only the
 * fields they handle, so the other bytes go back unchanged. The two encode functions for EEPROM
 * blocks edit the caller's block in place. Features and destination decide which fields of the
 * record are touched.
 */
#include "options/note_validator/record_build.h"

#include "options/note_validator/entry_rules.h"

namespace tessmark::zr {
namespace {

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int64_t whole_number(const QString& text) {
    return round_half_even(box_number(text));
}

/// The first `count` MDB options, with all other bits clear.
std::uint8_t mdb_bits(const Entries& entries, std::size_t count) {
    std::uint8_t bits = 0;
    for (std::size_t bit = 0; bit < count; ++bit) {
        // Option 0 is the lowest bit, so options 0 and 2 alone give 5.
        bits |= entries.MDBOptionBits.at(bit) ? 1U << bit : 0U;
    }
    return bits;
}

void encode_values(const Entries& entries, ByteEditor bytes) {
    using namespace record;
    // When quenby_mode is set, it takes the place of the low time in this byte.
    bytes.set_u8(kPulseLowTime,
                 entries.quenby_mode ? *entries.quenby_mode : box_byte(entries.PulseLowTime));
    bytes.set_u8(kPulseHighTime, box_byte(entries.PulseHighTime));
    std::optional<int> HighestChannel;
    for (int index = 0; index < kChannelCount; ++index) {
        const std::uint8_t value = box_byte(entries.ValuePerChannel.at(index));
        bytes.set_u8(kValuePerChannel + index, value);
        if (value != 0) {
            HighestChannel = index + 1;
        }
    }
    // Values in channels 1 and 5 alone give 5. If all are zero, the byte keeps what was read.
    if (HighestChannel) {
        bytes.set_u8(kHighestChannel, *HighestChannel);
    }
    bytes.set_number(kValueMultiplier, kValueMultiplierWidth, ByteOrder::Big,
                     whole_number(entries.ValueMultiplier));
}

void encode_mdb(const Entries& entries, ByteEditor bytes) {
    bytes.set_be16(record::kMDBValueMultiplier, whole_number(entries.MDBValueMultiplier));
    // The text is read as hexadecimal: 0044 is stored as the bytes 00 44.
    bytes.set_be16(record::kMDBCountryCode, entries.MDBCountryCode.toInt(nullptr, 16));
    bytes.set_u8(record::kMDBDecimalPlaces, box_byte(entries.MDBDecimalPlaces));
}

void encode_currencies(const Entries& entries, ByteEditor bytes) {
    for (int slot = 0; slot < kCurrencyCount; ++slot) {
        bytes.set_le16(record::CCTMultiplier(slot), entries.CurrencyMultipliers.at(slot));
        bytes.set_u8(record::CCTDecimalPos(slot), entries.CurrencyDecimals.at(slot));
    }
}

}  // namespace

Record build_record(const ValidatorOptions& options, Destination destination) {
    using namespace record;
    const Entries& entries = options.entries;
    const Features& has = options.has;
    const bool for_file = destination == Destination::File;
    Record built = options.OptionRecord;
    ByteEditor bytes(built);
    encode_values(entries, bytes);
    encode_mdb(entries, bytes);
    // The older family keeps these bits in the settings block instead. A file gets only the
    // options before kMdbPollTimeout, with the later bits clear.
    if (options.firmware.is_newer()) {
        bytes.set_u8(kMDBOptionBits,
                     mdb_bits(entries, for_file ? kMdbPollTimeout : kMdbOptionCount));
    }
    if (has.stacker_retry) {
        bytes.set_u8(kStackerRetryTime, entries.stacker_retry ? kStackerRetryOn : kStackerRetryOff);
    }
    if (has.ccnet_or_id003) {
        bytes.set_u8(kCCNETCashboxRemoveTimeout, box_byte(entries.CCNETCashboxRemoveTimeout));
    }
    // A file takes the name even without writes_part_number; a device gets it only with that
    // feature.
    if (has.ccnet_or_id003 && (for_file || has.writes_part_number)) {
        bytes.set_text(kCCNETPartName, kPartNameLength, to_latin1(entries.CCNETPartName), '\0');
    }
    if (has.currencies && (for_file ? has.cctalk : has.writes_cctalk_settings)) {
        encode_currencies(entries, bytes);
    }
    return built;
}

std::uint8_t build_flags(const ValidatorOptions& options) {
    const Entries& entries = options.entries;
    std::uint8_t built = options.OptionFlags;
    ByteEditor flags(std::span(&built, 1));
    for (std::size_t flag = 0; flag < kFlagCount; ++flag) {
        if (const auto bit = flag_bit(options.firmware, static_cast<Flag>(flag))) {
            // The bit is the reverse of the entry: an entry that is set clears it. A flag with no
            // bit in this firmware leaves the byte alone.
            flags.set_bit(0, *bit, !entries.flags.at(flag));
        }
    }
    // With ccTalk encryption in use, the checksum choice is not written.
    if (entries.flags[kNoCcTalkEncryption]) {
        flags.set_bit(0, kSimpleChecksumBit, entries.checksum != Checksum::Crc);
    }
    return built;
}

MemoryBlock build_settings_block(const ValidatorOptions& options) {
    using namespace settings;
    const Entries& entries = options.entries;
    MemoryBlock block = options.SettingsBlock;
    block[kMDBOptionBits] = mdb_bits(entries, kMdbPollTimeout);
    block[kEscrow] = entries.no_gxp_escrow ? kEscrowOff : kEscrowOn;
    block[kHeadType] = gxp::byte_of(entries.head);
    block[kOptionFlags] = build_flags(options);
    return block;
}

void encode_sio_options(const Entries& entries, EeBlock& block) {
    // Reversed as well: with option 0 on and option 1 off, bit 0 is cleared and bit 1 set.
    for (int bit = 0; const bool option : entries.sio_options) {
        ByteEditor(block).set_bit(eeprom::kSioOptions, bit++, !option);
    }
}

void encode_des_switch(const Entries& entries, EeBlock& block) {
    block[eeprom::kDesSwitch] = entries.DesActive ? eeprom::kDesOn : 0;
}

}  // namespace tessmark::zr
