#include "formats/latin1.h"

#include <algorithm>
#include <charconv>

#include "base/runtime_error.h"

namespace tessmark::latin1 {
namespace {

constexpr std::uint8_t kSmallAGrave = 0xE0;
constexpr std::uint8_t kDivisionSign = 0xF7;
constexpr std::uint8_t kSmallThorn = 0xFE;

char capital_of(char character) {
    const auto code = static_cast<std::uint8_t>(character);
    const bool is_small = (code >= 'a' && code <= 'z') ||
                          (code >= kSmallAGrave && code <= kSmallThorn && code != kDivisionSign);
    return is_small ? static_cast<char>(code - ('a' - 'A')) : character;
}

}  // namespace

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string upper_case(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), capital_of);
    return result;
}

std::string characters(std::string_view text, std::size_t first, std::size_t last) {
    return std::string(text.substr(std::min(first - 1, text.size()), last - first + 1));
}

std::string with_leading_zeros(std::string_view text, std::size_t width) {
    return std::string(width - std::min(width, text.size()), '0').append(text);
}

std::uint32_t hex_value(std::string_view digits) {
    const char* const end = digits.data() + digits.size();
    std::uint32_t value = 0;
    const auto result = std::from_chars(digits.data(), end, value, 16);
    if (result.ec == std::errc::result_out_of_range) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    if (result.ec != std::errc{} || result.ptr != end) {
        throw RuntimeError(ErrorNumber::TypeMismatch);
    }
    return value;
}

}  // namespace tessmark::latin1
