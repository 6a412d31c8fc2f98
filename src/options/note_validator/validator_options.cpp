#include "options/note_validator/validator_options.h"

#include <algorithm>

namespace tessmark::zr {
namespace {

constexpr std::uint16_t kErasedWord = 0xFFFF;
/// What the newer family takes an erased MDB multiplier for.
constexpr std::uint16_t kErasedMdbMultiplier = 65334;

QString text_at(ByteView bytes, int offset, int length) {
    return from_latin1(bytes.text(offset, length));
}

void decode_values(const ValidatorOptions& options, Entries& entries) {
    using namespace record;
    const ByteView bytes(options.OptionRecord);
    entries.PulseLowTime = QString::number(bytes[kPulseLowTime]);
    entries.PulseHighTime = QString::number(bytes[kPulseHighTime]);
    if (options.has.quenby) {
        const auto* mode =
            std::find(kQuenbyModes.begin(), kQuenbyModes.end(), bytes[kPulseLowTime]);
        entries.quenby_mode = mode != kQuenbyModes.end() ? *mode : kQuenbyModes.front();
    }
    for (int index = 0; index < kChannelCount; ++index) {
        entries.ValuePerChannel.at(index) = QString::number(bytes[kValuePerChannel + index]);
    }
    entries.ValueMultiplier =
        QString::number(bytes.number(kValueMultiplier, kValueMultiplierWidth, ByteOrder::Big));
    entries.stacker_retry = bytes[kStackerRetryTime] != kStackerRetryOff;
    entries.CCNETCashboxRemoveTimeout = QString::number(bytes[kCCNETCashboxRemoveTimeout]);
    entries.CCNETPartName =
        text_at(bytes, kCCNETPartName, kPartNameLength).section(QChar::Null, 0, 0);
}

void decode_mdb(const ValidatorOptions& options, Entries& entries) {
    const ByteView bytes(options.OptionRecord);
    const bool newer = options.firmware.is_newer();
    const std::uint16_t multiplier = bytes.be16(record::kMDBValueMultiplier);
    entries.MDBValueMultiplier =
        QString::number(newer && multiplier == kErasedWord ? kErasedMdbMultiplier : multiplier);
    entries.MDBCountryCode = hex_bytes(bytes.slice(record::kMDBCountryCode, 2), "");
    entries.MDBDecimalPlaces = QString::number(bytes[record::kMDBDecimalPlaces]);

    const ByteView bits = newer ? bytes.from(record::kMDBOptionBits)
                                : ByteView(options.SettingsBlock).from(settings::kMDBOptionBits);
    const int count = options.has.mdb_options[kMdbPollTimeout] ? kMdbOptionCount : kMdbPollTimeout;
    for (int bit = 0; bit < count; ++bit) {
        entries.MDBOptionBits.at(bit) = bits.bit(0, bit);
    }
}

void decode_flags(const ValidatorOptions& options, Entries& entries) {
    const ByteView flags(&options.OptionFlags, 1);
    for (std::size_t flag = 0; flag < kFlagCount; ++flag) {
        const auto bit = flag_bit(options.firmware, static_cast<Flag>(flag));
        entries.flags.at(flag) = options.has.flags.at(flag) && bit && !flags.bit(0, *bit);
    }
    if (options.has.checksum_choice) {
        entries.checksum = flags.bit(0, kSimpleChecksumBit) ? Checksum::Simple : Checksum::Crc;
    }
    if (!options.firmware.is_newer()) {
        entries.no_gxp_escrow = options.SettingsBlock[settings::kEscrow] == settings::kEscrowOff;
        entries.head = static_cast<HeadType>(options.SettingsBlock[settings::kHeadType]);
    }
}

void decode_channel_texts(ValidatorOptions& options) {
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const QString text = text_at(options.OptionRecord, record::CCTChannelValue(channel),
                                     record::kChannelValueLength);
        options.ChannelValueTexts.at(channel - 1) = text.front().isNull() ? QString() : text;
    }
}

void decode_currencies(ValidatorOptions& options) {
    using namespace record;
    const ByteView bytes(options.OptionRecord);
    for (int slot = 0; slot < kCurrencyCount; ++slot) {
        options.CurrencyTexts.at(slot) =
            options.has.ccnet_or_id003 ? text_at(bytes, CCNETCurrency(slot), kCCNETCurrencyLength)
                                             .replace(QChar::Null, ' ')
                                       : text_at(bytes, CCTCurrency(slot), kCCTCurrencyLength);
        options.entries.CurrencyMultipliers.at(slot) = bytes.le16(CCTMultiplier(slot));
        options.entries.CurrencyDecimals.at(slot) = bytes[CCTDecimalPos(slot)];
    }
}

}  // namespace

QString ValidatorOptions::DatasetCode() const {
    return text_at(OptionRecord, record::kDatasetCode, record::kDatasetCodeLength);
}

void decode_memory(ValidatorOptions& options) {
    options.has = features_of(options.firmware, options.CCTExtendedMode());
    options.FaceTable = decode_faces(options.firmware.OptionFamily, options.ChannelAreaRead,
                                     options.NumberOfFaces());
    decode_values(options, options.entries);
    decode_mdb(options, options.entries);
    decode_flags(options, options.entries);
    if (options.has.channel_texts) {
        decode_channel_texts(options);
    }
    if (options.has.currencies) {
        decode_currencies(options);
    }
}

void decode_key_block(ValidatorOptions& options, const EeBlock& block,
                      const QString& default_code) {
    const KeyArea& area = options.key_area();
    const bool has_key = area.has_key(block) || (!options.firmware.is_newer() &&
                                                 block.at(area.offset + 1) != KeyArea::kEmpty);
    options.CcTalkKeyText = has_key ? area.key(block) : default_code;
    options.UserCodeSet = area.uses_user_key(block);
    const std::uint8_t address = block.at(area.address_offset());
    options.CcTalkAddress = address == KeyArea::kEmpty ? kDefaultCcTalkAddress : address;
}

void decode_des_block(ValidatorOptions& options, const EeBlock& block) {
    std::copy_n(block.begin() + eeprom::kDesKey, options.DesKey.size(), options.DesKey.begin());
    options.entries.DesActive = block[eeprom::kDesSwitch] == eeprom::kDesOn;
}

void decode_sio_block(ValidatorOptions& options, const EeBlock& block) {
    for (int bit = 0; bool& option : options.entries.sio_options) {
        option = !ByteView(block).bit(eeprom::kSioOptions, bit++);
    }
}

std::vector<int> used_currencies(const ValidatorOptions& options) {
    std::vector<int> used;
    for (int slot = 0; slot < kCurrencyCount; ++slot) {
        const QString& text = options.CurrencyTexts.at(slot);
        if (!text.isEmpty() && text.front() >= '0' && text.front() <= 'z') {
            used.push_back(slot);
        }
    }
    return used;
}

}  // namespace tessmark::zr
