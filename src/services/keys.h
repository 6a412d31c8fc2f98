#pragma once

#include <array>
#include <cstdint>

#include <QString>

#include "services/environment.h"

/// Drawing new keys, and checking typed ones.
namespace tessmark {

using DesKey = std::array<std::uint8_t, 8>;

namespace ccTalk {

/// A number from `low` to `high`, both included and each as likely as any other, from the system's
/// secure generator. Throws Overflow when their distance does not fit 32 bits.
std::int32_t RandomInRange(std::int32_t low, std::int32_t high);

/// False for `other` and for the keys of "WeakKeys.csv" beside the program, compared exactly.
/// Throws RuntimeError when that file is missing or damaged, so that no key goes unchecked.
bool IsDesKeyAcceptable(const Environment& environment, const DesKey& candidate,
                        const DesKey& other);

/// Draws keys with bytes from `low` to `high` until one is acceptable.
DesKey random_des_key(const Environment& environment, const DesKey& other, std::uint8_t low,
                      std::uint8_t high);

}  // namespace ccTalk

/// Whether the first two characters, as far as there are any, are hexadecimal digits.
bool is_hex_pair(const QString& text);

/// Whether the text ends with a digit or a letter from A to Z, in either case.
bool last_char_alnum(const QString& text);

}  // namespace tessmark
