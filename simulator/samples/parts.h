#pragma once

#include <string>
#include <vector>

#include "simulator/samples/samples.h"

/// What the generators of the sample files share.
namespace tessmark::sim::samples {

inline constexpr std::uint8_t kShortestNote = 115;
inline constexpr std::uint8_t kLongestNote = 160;
inline constexpr std::uint8_t kPulseLow = 100;
inline constexpr std::uint8_t kPulseHigh = 50;
inline constexpr std::uint8_t kDecimals = 2;
inline constexpr std::uint16_t kCents = 100;
inline constexpr std::uint8_t kFirstId003Number = 0x61;
/// Not a multiple of 128, as real RAM code seldom is.
inline constexpr std::size_t kRamCodeSize = 1052;

struct Face {
    std::string name;
    std::uint8_t channel;
    std::uint16_t pulses;
};

std::vector<Face> faces_of(const Currency& currency);
/// Such as "EU0020A".
std::string cctalk_value(const Currency& currency, std::uint32_t value);
/// The value of a note in whole currency units.
std::uint32_t amount_of(const Currency& currency, std::uint32_t value);

/// A complete file in the newer layout, but for the header fields that only some kinds have.
Bytes newer_file(const Hardware& hardware, std::uint8_t content, ByteSpan ram_code, ByteSpan data);
/// A complete file in the older layout. `body` is padded to whole blocks.
Bytes older_file(std::uint8_t content, std::uint8_t type_code, ByteSpan body);

}  // namespace tessmark::sim::samples
