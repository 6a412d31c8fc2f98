#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace tessmark {

/// The values that a dataset may store. Each family says in a table which it has, and where.
enum class Field {
    BDType,
    BeltHold,
    CCNETCashboxRemoveTimeout,
    CCNETCurrency,
    CCNETPartName,
    CCTChannelValue,
    CCTCountries,
    CCTCurrency,
    CCTDecimalPos,
    CCTExtendedMode,
    CCTMultiplier,
    ChannelSecurity,
    ConfigTableHeader,
    CountryCode,
    DSPTable,
    DatasetCode,
    DatasetHeaderType,
    FaceChannel,
    FaceName,
    FacePosition,
    FacePulses,
    FaceSecurity,
    FaceTolerance,
    FlapStrim,
    FrontCalLevel,
    GainDivide,
    HighestChannel,
    ID003Country,
    ID003Number,
    LengthNormalisationValue,
    LensTape,
    LongestNote,
    MDBCountryCode,
    MDBDecimalPlaces,
    MDBValueMultiplier,
    MaxDataPoint,
    NumGraphs,
    NumberOfFaces,
    PulseHighTime,
    PulseLowTime,
    PulseMultiplier,
    QTTableRecord,
    RatioMultiplier,
    SelfCal,
    ShortestNote,
    SlotWidth,
    StackerRetryTime,
    StraightNoteThreshold,
    TwistedNoteSlots,
    TwistedNotes,
    UseRearFlapForPosition,
    UserChanged,
    ValidatorType,
    ValueMultiplier,
    ValuePerChannel,
    WindowSlots,
    WindowedNotes,
    ZR4CheckSlot,
    ZTBezelWidth,
    ZTBezelWidthSubType,
};

/// What a field's offset counts from. The index of a Face field is the face number.
enum class Area { Header, Parameters, Face };

/// How a value is turned into bytes and back.
struct Encoding {
    enum class Kind {
        Number,    ///< Unsigned.
        Bit,       ///< One bit of a byte whose other bits are kept.
        ZeroFlag,  ///< A byte that is 0 for true and 255 for false.
        Constant,  ///< Not stored: always reads as `fallback`.
        Text,
    };
    /// What happens to a text before it is padded or cut to its field.
    enum class Storing { AsGiven, Trimmed, UpperCase, OnlyFullWidth };
    /// Printable shows each byte outside "0" to "z" as a blank.
    enum class Showing { AsStored, Printable, PrintableTrimmed, PrintableWithoutZeros };

    Kind kind = Kind::Number;
    int width = 1;
    ByteOrder order = ByteOrder::Big;
    int bit = 0;
    bool inverted = false;
    int fallback = 0;  ///< What a stored 0 reads as.
    char pad = ' ';
    Storing storing = Storing::AsGiven;
    Showing showing = Showing::AsStored;

    /// `field` is the `width` bytes of the value, here and below.
    std::int64_t read_number(ByteView field) const;
    void write_number(ByteEditor field, std::int64_t value) const;
    std::string read_text(ByteView field) const;
    void write_text(ByteEditor field, std::string_view text) const;
};

/// The indexes that a repeated field takes, and the distance between its entries.
struct Repeat {
    int first = 0;
    int last = 0;
    int stride = 0;
};

/// One place of a field. A field may have several rows: reading takes the first that has the
/// index, writing goes to all that have it.
struct FieldRow {
    Field field;
    Area area;
    int offset;  ///< Of the first entry.
    Encoding encoding = {};
    Repeat repeat = {};
};

inline constexpr int kChannelCount = 16;
inline constexpr int kCurrencyCount = 3;

/// The vocabulary of the field tables.
namespace field_table {

using enum Area;
using enum Encoding::Showing;
using enum Encoding::Storing;

inline constexpr Encoding kByte{};
inline constexpr Encoding kBe16{.width = 2};
inline constexpr Encoding kBe24{.width = 3};
inline constexpr Encoding kBe32{.width = 4};
inline constexpr Encoding kLe16{.width = 2, .order = ByteOrder::Little};
inline constexpr Encoding kLe32{.width = 4, .order = ByteOrder::Little};
inline constexpr Encoding kZeroFlag{.kind = Encoding::Kind::ZeroFlag};

constexpr Encoding byte_with_zero_as(int value) {
    return {.fallback = value};
}
constexpr Encoding bit(int index) {
    return {.kind = Encoding::Kind::Bit, .bit = index};
}
constexpr Encoding inverted_bit(int index) {
    return {.kind = Encoding::Kind::Bit, .bit = index, .inverted = true};
}
constexpr Encoding chars(int width, char pad = ' ', Encoding::Storing storing = AsGiven,
                         Encoding::Showing showing = AsStored) {
    return {.kind = Encoding::Kind::Text,
            .width = width,
            .pad = pad,
            .storing = storing,
            .showing = showing};
}
constexpr FieldRow constant(Field field, int value) {
    return {
        field, Parameters, 0, {.kind = Encoding::Kind::Constant, .width = 0, .fallback = value}};
}
constexpr Repeat per_channel(int stride) {
    return {1, kChannelCount, stride};
}
constexpr Repeat per_currency(int stride) {
    return {0, kCurrencyCount - 1, stride};
}

}  // namespace field_table
}  // namespace tessmark
