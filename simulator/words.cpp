#include "simulator/words.h"

#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace tessmark::sim {

std::uint32_t parse_number(std::string_view text, std::uint32_t highest) {
    const bool hexadecimal = text.starts_with("0x");
    const std::string_view digits = text.substr(hexadecimal ? 2 : 0);
    const char* end = digits.data() + digits.size();
    std::uint32_t value = 0;
    const auto result = std::from_chars(digits.data(), end, value, hexadecimal ? 16 : 10);
    if (result.ec != std::errc() || result.ptr != end || value > highest) {
        throw std::invalid_argument(fmt::format("not a number from 0 to {}: {}", highest, text));
    }
    return value;
}

Words::Words(const std::string& line) {
    std::istringstream stream(line);
    words_.assign(std::istream_iterator<std::string>(stream), {});
}

bool Words::take(std::string_view word) {
    if (done() || words_[next_] != word) {
        return false;
    }
    ++next_;
    return true;
}

std::string Words::word() {
    if (done()) {
        throw std::invalid_argument("a word is missing");
    }
    return words_[next_++];
}

std::uint32_t Words::number(std::uint32_t highest) {
    return parse_number(word(), highest);
}

bool Words::on() {
    const std::string value = word();
    if (value != "on" && value != "off") {
        throw std::invalid_argument("neither on nor off: " + value);
    }
    return value == "on";
}

Bytes Words::hex() {
    const std::string digits = word();
    if (digits.size() % 2 != 0) {
        throw std::invalid_argument("an odd number of digits: " + digits);
    }
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(parse_number("0x" + digits.substr(i, 2), UINT8_MAX));
    }
    return bytes;
}

}  // namespace tessmark::sim
