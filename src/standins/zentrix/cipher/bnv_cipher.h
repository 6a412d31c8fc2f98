#pragma once

#include <array>
#include <cstdint>
#include <span>

/// A keyed, length-preserving cipher of our own: only the simulator speaks it. Every output byte
/// depends on every input byte, so that a damaged packet fails its CRC. With a key of six decimal
/// digits it keeps no secret.
namespace tessmark::bnv {

/// Six digit values, the first digit first.
using KeyDigits = std::array<std::uint8_t, 6>;

void encrypt(std::span<std::uint8_t> bytes, const KeyDigits& key);
void decrypt(std::span<std::uint8_t> bytes, const KeyDigits& key);

}  // namespace tessmark::bnv
