#pragma once

#include <optional>

#include "langlib/text.h"
#include "options/note_validator/validator_options.h"

/// What may be typed into the option editor.
namespace tessmark::zr {

inline constexpr int kHighestByte = 255;
inline constexpr int kByteDigits = 3;
inline constexpr int kMostPulses = 65535;
inline constexpr int kHighestValueMultiplier = 16'777'215;

/// The number that a box's text begins with, in hexadecimal after "&H"; 0 when there is none.
double box_number(const QString& text);
/// Whether the whole text is such a number.
bool is_box_number(const QString& text);
/// Whether it is, and is not above `highest`.
bool is_number_up_to(const QString& text, double highest);
/// Rounds halves to even. Throws Overflow.
std::uint8_t box_byte(const QString& text);

bool is_gxp_address(const QString& text);
bool is_cctalk_address(const QString& text);
bool is_cctalk_key(const QString& text);

/// What a number of a ccTalk currency must be.
struct CurrencyRule {
    int limit;  ///< The lowest number that is refused.
    Text too_high;
    Text not_numeric;

    /// Empty for a number below the limit, and for an empty text.
    std::optional<Text> refusal(const QString& text) const;
};

inline constexpr CurrencyRule kDecimalsRule{256, Text::CctalkDecimalPointOutOfRange,
                                            Text::DecimalPointNotNumeric};
inline constexpr CurrencyRule kMultiplierRule{65000, Text::CctalkMultiplierOutOfRange,
                                              Text::MultiplierNotNumeric};

struct InvalidEntry {
    const QString* entry;  ///< A member of the entries that were checked.
    Text complaint;
};

std::optional<InvalidEntry> first_invalid_entry(const Entries& entries);

}  // namespace tessmark::zr
