#pragma once

#include <cstdint>

/// What a validator answers when it is asked for its unit type. The header of a download for one
/// with a configuration table names the same code.
namespace tessmark::unit_type {

inline constexpr std::uint8_t kZT30 = 11;
inline constexpr std::uint8_t kZT60 = 12;
inline constexpr std::uint8_t kZT120 = 14;
inline constexpr std::uint8_t kZR800 = 16;
inline constexpr std::uint8_t kAsicZT30 = 17;
inline constexpr std::uint8_t kAsicZT120 = 18;

/// A ZR5 or ZR60 without a configuration table.
inline constexpr std::uint8_t kStandard = 20;
/// Its SD variant.
inline constexpr std::uint8_t kSd = 21;

/// A ZR5 with a configuration table, or a ZR61.
inline constexpr std::uint8_t kTableZR5 = 34;
inline constexpr std::uint8_t kTableZR60 = 35;

}  // namespace tessmark::unit_type
