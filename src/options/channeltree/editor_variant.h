#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "langlib/text.h"

namespace tessmark::zt {

/// All that the channel tree and the lists do differently in the two windows that host them.
struct EditorVariant {
    // Words.
    Text channel;
    std::optional<Text> pulses;  ///< Empty where the word is not translated.
    Text inhibited;
    Text change;
    Text change_pulses_on;
    std::array<Text, 3> cct_headings;
    std::array<Text, 3> currency_headings;
    std::array<Text, 2> mdb_headings;
    std::array<Text, 3> mdb_rows;
    std::array<Text, 2> id003_headings;
    Text id003_channel;

    // Messages.
    Text invalid_pulses;
    Text pulses_out_of_range;
    Text invalid_list_value;
    std::optional<Text> invalid_multiplier;  ///< Empty where the message is not translated.

    // The most that a box takes, before the limit of the single cell.
    std::int64_t highest_cct_entry;
    std::int64_t highest_mdb_entry;
    std::int64_t highest_multiplier;

    /// Under a multiplier: whether every channel holds the one country, and the user may change it.
    /// Otherwise only the first does.
    bool shares_country;
    /// Whether a refused pulse count is replaced, and the box holds on to the focus whatever it
    /// has.
    bool resets_pulses;
    /// Whether a denomination that is refused on leaving its box is replaced by the stored one.
    bool restores_denomination;
    /// Whether the box gets the focus back when the user declines a duplicate denomination.
    bool refocuses_on_decline;
};

inline constexpr EditorVariant kDeviceEditor{
    .channel = Text::TargetChannel,
    .pulses = Text::TargetPulses,
    .inhibited = Text::TargetInhibited,
    .change = Text::TargetChange,
    .change_pulses_on = Text::TargetChangePulsesOn,
    .cct_headings = {Text::TargetColumnChannel, Text::TargetColumnId, Text::TargetRealValue},
    .currency_headings = {Text::TargetCountry, Text::TargetMultiplier, Text::TargetDecimals},
    .mdb_headings = {Text::TargetParameter, Text::TargetParameterValue},
    .mdb_rows = {Text::TargetCountryCode, Text::TargetValueMultiplier, Text::TargetDecimalPlace},
    .id003_headings = {Text::TargetMx26Channel, Text::TargetMx26Id},
    .id003_channel = Text::Channel,
    .invalid_pulses = Text::TargetInvalidPulseValue,
    .pulses_out_of_range = Text::TargetPulsesOutOfRange,
    .invalid_list_value = Text::TargetInvalidValueSetting,
    .invalid_multiplier = std::nullopt,
    .highest_cct_entry = INT64_MAX,
    .highest_mdb_entry = INT64_MAX,
    .highest_multiplier = 255,
    .shares_country = true,
    .resets_pulses = true,
    .restores_denomination = true,
    .refocuses_on_decline = false,
};

inline constexpr EditorVariant kFileEditor{
    .channel = Text::EditorChannel,
    .pulses = std::nullopt,
    .inhibited = Text::EditorInhibited,
    .change = Text::EditorChange,
    .change_pulses_on = Text::EditorChangePulsesOn,
    .cct_headings = {Text::EditorChannel, Text::EditorId, Text::EditorRealValue},
    .currency_headings = {Text::EditorCountry, Text::EditorMultiplier, Text::EditorDecimals},
    .mdb_headings = {Text::EditorParameters, Text::EditorValue},
    .mdb_rows = {Text::EditorCountryCode, Text::EditorValueMultiplier, Text::EditorDecimalPlace},
    .id003_headings = {Text::EditorChannel, Text::EditorId},
    .id003_channel = Text::EditorChannel,
    .invalid_pulses = Text::EditorInvalidPulseValue,
    .pulses_out_of_range = Text::EditorPulsesOutOfRange,
    .invalid_list_value = Text::EditorInvalidValueSetting,
    .invalid_multiplier = Text::MaximumMultiplier,
    .highest_cct_entry = 255,
    .highest_mdb_entry = 9999,
    .highest_multiplier = 16777215,
    .shares_country = false,
    .resets_pulses = false,
    .restores_denomination = false,
    .refocuses_on_decline = true,
};

}  // namespace tessmark::zt
