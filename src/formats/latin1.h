#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Helpers for the one-byte texts that files hold.
namespace tessmark::latin1 {

/// Without leading and trailing blanks. Zero bytes and other white space stay.
std::string trimmed(std::string_view text);
std::string upper_case(std::string_view text);
/// The characters `first` to `last`, counted from 1, as far as the text has them.
std::string characters(std::string_view text, std::size_t first, std::size_t last);
/// With "0" in front up to `width` characters. A longer text stays whole.
std::string with_leading_zeros(std::string_view text, std::size_t width);
/// The value of bare hexadecimal digits. Throws TypeMismatch for any other text, and Overflow
/// beyond 32 bits.
std::uint32_t hex_value(std::string_view digits);

}  // namespace tessmark::latin1
