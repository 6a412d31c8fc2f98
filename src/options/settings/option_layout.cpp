#include "options/settings/option_layout.h"

#include <algorithm>
#include <variant>

#include "formats/latin1.h"
#include "options/configtable/interface_block.h"
#include "options/settings/field_rules.h"
#include "services/numbers.h"
#include "services/texts.h"

namespace tessmark::zt {
namespace {

namespace block = interface_block;

using Area = Bytes ZTSettingsRecord::*;
constexpr Area kBlock = &ZTSettingsRecord::InterfaceBlock;
constexpr Area kImage = &ZTSettingsRecord::OptionImage;

// In the interface block.
constexpr int kCardInhibits = 15;
constexpr int kManufacturerId = 79;
constexpr int kProductCode = 82;
constexpr char kNoCharacter = '\xFF';

// In the option image.
constexpr int kImageCrc = 3;
constexpr int kImageBody = 6;
constexpr int kMdbBits = 27;
constexpr int kOptionBits = 54;
constexpr int kDesKey = 56;
constexpr int kSecurityLevel = 443;
constexpr int kMdbEscrowTimeoutBit = 0;
constexpr int kDesBit = 5;

enum class Coding {
    Value,     ///< The byte is the CheckValue.
    One,       ///< Checked for 1 and nothing else.
    NonZero,   ///< Checked is written as the argument.
    Zero,      ///< Checked for 0; unchecked is written as 1.
    SetBit,    ///< The argument is the number of the bit.
    ClearBit,  ///< Likewise.
};

using Condition = bool (*)(const Target&);

constexpr bool always(const Target& /*target*/) {
    return true;
}

struct CheckRow {
    Option option;
    Area area;
    int offset;
    Coding coding;
    int argument = 1;
    Condition read_if = always;
    Condition write_if = always;
};

constexpr Condition kIsZr = [](const Target& t) { return t.is_zr(); };
constexpr Condition kIsZr60 = [](const Target& t) { return t.is("ZR60"); };
constexpr Condition kIsZr61 = [](const Target& t) { return t.is("ZR61"); };
constexpr Condition kHasDes = [](const Target& t) { return t.has_des(); };
constexpr Condition kReadsSerial = [](const Target& t) {
    return t.is_zr(kZrSerialOptionsFirmware);
};
constexpr Condition kWritesSerial = [](const Target& t) {
    return t.FirmwareNumber >= kZrSerialOptionsFirmware;
};

constexpr CheckRow kChecks[] = {
    {Option::ProgEnable, kBlock, 5, Coding::Value},
    {Option::Baud, kBlock, 19, Coding::Value},
    {Option::SIOEnabled, kBlock, 20, Coding::Value},
    {Option::CctPlain, kBlock, 21, Coding::Value},
    {Option::Cct8Bit, kBlock, 22, Coding::Value},
    {Option::LowPower, kBlock, 23, Coding::Value},
    {Option::Spare1, kBlock, 24, Coding::Value},
    {Option::Spare2, kBlock, 25, Coding::Value},
    {Option::EscrowTimeout, kBlock, 26, Coding::One},
    {Option::CC2Custom, kBlock, 78, Coding::NonZero, 1, kIsZr61},
    {Option::CctUserKey, kImage, 19, Coding::Zero},
    {Option::MDBEscrowTimeout, kImage, kMdbBits, Coding::ClearBit, kMdbEscrowTimeoutBit},
    {Option::MDBEscrow, kImage, kMdbBits, Coding::SetBit, 1},
    {Option::MDBPollTimeout, kImage, kMdbBits, Coding::SetBit, 2},
    {Option::Strim, kImage, 34, Coding::NonZero, 20},
    {Option::PSUMonitor, kImage, 39, Coding::Zero},
    {Option::ZT30Reverse, kImage, 52, Coding::NonZero},
    {Option::EnCredRolExit, kImage, kOptionBits, Coding::SetBit, 0, kIsZr60},
    {Option::CredSafeJam, kImage, kOptionBits, Coding::SetBit, 1, kIsZr},
    {Option::DisEscrowRejDet, kImage, kOptionBits, Coding::SetBit, 2},
    {Option::SIOSerialOut, kImage, kOptionBits, Coding::SetBit, 3, kReadsSerial, kWritesSerial},
    {Option::SIODisAbortEscrow, kImage, kOptionBits, Coding::SetBit, 4, kReadsSerial,
     kWritesSerial},
    {Option::DESActive, kImage, kOptionBits, Coding::SetBit, kDesBit, kHasDes},
    {Option::SingleLineInhibit, kImage, 55, Coding::NonZero},
};

struct FieldRow {
    Field field;
    Area area;
    int offset;
    int width = 1;
};

/// Little-endian, and shown in decimal.
constexpr FieldRow kNumbers[] = {
    {Field::PulseHigh, kBlock, block::kPulseHigh},
    {Field::PulseLow, kBlock, block::kPulseLow},
    {Field::PulseMultiplier, kBlock, block::kPulseMultiplier},
    {Field::GxpAddress, kImage, 6},
    {Field::CctAddress, kImage, 20},
    {Field::ParPulseLow, kImage, 50, 2},
};

/// One decimal digit a byte.
constexpr FieldRow kKeys[] = {
    {Field::CctDefaultKey, kImage, 7, kCctKeyLength},
    {Field::CctUserKey, kImage, 13, kCctKeyLength},
};

/// A level is named by a text, or by its code where that is the name in every language.
struct Level {
    std::variant<Text, const char*> name;
    std::uint8_t byte;
};

constexpr std::uint8_t kDesLevel = 0x08;
using Levels = std::array<Level, 4>;
constexpr Levels kLevels{{{Text::SecurityNone, 0},
                          {Text::SecurityLevelOne, 0x01},
                          {"CMF 1-1", 0x02},
                          {"CMF 1-2", 0x10}}};
constexpr Levels kZr800Levels{
    {{Text::SecurityNone, 0}, {"CMF 1-1", 0x02}, {"CMF 1-2", 0x10}, {"DES", kDesLevel}}};
constexpr int kZr800DesPosition = 3;

CheckValue read_check(const CheckRow& row, ByteView area) {
    const std::uint8_t byte = area[row.offset];
    const auto value_of = [](bool on) { return on ? kChecked : kUnchecked; };
    switch (row.coding) {
    case Coding::Value:
        if (byte > kGreyed) {
            throw RuntimeError(ErrorNumber::Overflow, "option byte " + std::to_string(row.offset));
        }
        return static_cast<CheckValue>(byte);
    case Coding::One:
        return value_of(byte == 1);
    case Coding::NonZero:
    case Coding::Zero:
        return value_of((byte == 0) == (row.coding == Coding::Zero));
    default:
        return value_of(area.bit(row.offset, row.argument) == (row.coding == Coding::SetBit));
    }
}

void write_check(const CheckRow& row, ByteEditor area, CheckValue value) {
    const bool on = value == kChecked;
    switch (row.coding) {
    case Coding::Value:
    case Coding::One:
        return area.set_u8(row.offset, value);
    case Coding::NonZero:
    case Coding::Zero:
        return area.set_u8(row.offset, on == (row.coding == Coding::NonZero) ? row.argument : 0);
    default:
        return area.set_bit(row.offset, row.argument, on == (row.coding == Coding::SetBit));
    }
}

void decode_fields(const ZTSettingsRecord& record, OptionState& state) {
    for (const FieldRow& row : kNumbers) {
        const auto number =
            ByteView(record.*row.area).number(row.offset, row.width, ByteOrder::Little);
        state.load_text(row.field, QString::number(narrow<std::int16_t>(number)));
    }
    for (const FieldRow& row : kKeys) {
        QString digits;
        for (const std::uint8_t byte : ByteView(record.*row.area).slice(row.offset, row.width)) {
            digits += QString::number(byte);
        }
        state.load_text(row.field, digits);
    }
}

void encode_fields(ZTSettingsRecord& record, const OptionState& state) {
    for (const FieldRow& row : kNumbers) {
        ByteEditor(record.*row.area)
            .set_number(row.offset, row.width, ByteOrder::Little,
                        round_half_even(to_number(state.text(row.field))));
    }
    // A key whose bytes are no digits cannot be rebuilt from its text.
    for (const FieldRow& row : kKeys) {
        for (int i = 0; i < row.width && state.edited(row.field); ++i) {
            ByteEditor(record.*row.area)
                .set_u8(row.offset + i,
                        round_half_even(to_number(state.text(row.field).mid(i, 1))));
        }
    }
}

void decode_identity(ByteView bytes, OptionState& state) {
    const auto shown = [&](int offset, int length) {
        std::string text = bytes.text(offset, length);
        std::erase(text, kNoCharacter);
        return from_latin1(latin1::upper_case(text.substr(0, text.find('\0'))));
    };
    const bool has_identity = kIsZr61(state.target);
    state.load_text(
        Field::ManufacturerId,
        has_identity ? tidy_manufacturer_id(shown(kManufacturerId, kManufacturerIdLength)) : "");
    state.load_text(Field::ProductCode,
                    has_identity ? shown(kProductCode, kProductCodeLength) : "");
}

void encode_identity(ByteEditor bytes, const OptionState& state) {
    if (const QString& id = state.text(Field::ManufacturerId); id.size() == kManufacturerIdLength) {
        bytes.set_text(kManufacturerId, kManufacturerIdLength, to_latin1(id));
    }
    bytes.set_text(kProductCode, kProductCodeLength, to_latin1(state.text(Field::ProductCode)),
                   kNoCharacter);
}

void encode_checks(ZTSettingsRecord& record, const OptionState& state) {
    ByteEditor image(record.OptionImage);
    image.set_u8(kMdbBits, 0);
    for (const CheckRow& row : kChecks) {
        if (row.write_if(state.target)) {
            write_check(row, record.*row.area, state.value(row.option));
        }
    }
    if (state.checked(Option::MDBEscrow)) {
        image.set_bit(kMdbBits, kMdbEscrowTimeoutBit, false);
    }
    for (int i = 0; i < kChannels; ++i) {
        ByteEditor(record.InterfaceBlock)
            .set_bit(kCardInhibits + i / 8, i % 8, state.checked(nth(Option::CardInhibit, i)));
    }
}

}  // namespace

void decode_options(ZTSettingsRecord& record, OptionState& state) {
    const ByteView bytes = record.InterfaceBlock;
    const ByteView image = record.OptionImage;
    if (state.target.is_zr()) {
        state.set(Option::EnCredRolExit, false);
    }
    for (const CheckRow& row : kChecks) {
        if (row.read_if(state.target)) {
            state.set_value(row.option, read_check(row, record.*row.area));
        }
    }
    for (int i = 0; i < kChannels; ++i) {
        state.set(nth(Option::CardInhibit, i), bytes.bit(kCardInhibits + i / 8, i % 8));
    }
    decode_fields(record, state);
    decode_identity(bytes, state);
    if (state.target.has_des()) {
        ByteEditor(state.des_key).set_bytes(0, image.slice(kDesKey, std::ssize(state.des_key)));
    }
    record.CctSecurityLevel = image[kSecurityLevel];
    state.security_position = FillCctSecurityList(record).position;
}

void encode_options(ZTSettingsRecord& record, OptionState& state, const Global::CrcRegister& crc) {
    ByteEditor bytes(record.InterfaceBlock);
    ByteEditor image(record.OptionImage);
    SetCctSecurityLevel(record, state);
    image.set_u8(kSecurityLevel, record.CctSecurityLevel);
    encode_checks(record, state);
    encode_fields(record, state);
    encode_identity(bytes, state);
    bytes.set_text(block::kInterface, block::kCodeLength, to_latin1(state.checked_interface));
    const bool first = record.InterfaceCodes.indexOf(state.checked_interface) == 0;
    bytes.set_u8(block::kMark, first ? block::kFirstInterface : block::kOtherInterface);
    block::seal(bytes, crc);
    image.set_le16(kImageCrc, crc.crc_of(image.from(kImageBody)));
}

SecurityList FillCctSecurityList(const ZTSettingsRecord& record) {
    const bool zr800 = record.ModelText == "ZR800";
    const Levels& levels = zr800 ? kZr800Levels : kLevels;
    SecurityList list;
    for (const Level& level : levels) {
        if (const Text* text = std::get_if<Text>(&level.name)) {
            list.entries << GetString(*text);
        } else {
            list.entries << std::get<const char*>(level.name);
        }
    }
    // Where several bits are set, the last of these wins.
    for (const int position : zr800 ? std::vector{2, 1} : std::vector{1, 2, 3}) {
        if ((record.CctSecurityLevel & levels[position].byte) != 0) {
            list.position = position;
        }
    }
    if (zr800 && ByteView(record.OptionImage).bit(kOptionBits, kDesBit)) {
        list.position = kZr800DesPosition;
    } else if (!zr800 && (record.CctSecurityLevel & kDesLevel) != 0) {
        list.position = -1;
    }
    return list;
}

void SetCctSecurityLevel(ZTSettingsRecord& record, OptionState& state) {
    const bool zr800 = record.ModelText == "ZR800";
    if (state.security_position >= 0) {
        record.CctSecurityLevel = (zr800 ? kZr800Levels : kLevels).at(state.security_position).byte;
    }
    if (zr800) {
        state.set(Option::DESActive, state.security_position == kZr800DesPosition);
    }
}

}  // namespace tessmark::zt
