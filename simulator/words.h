#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/octets.h"

namespace tessmark::sim {

/// A decimal number, or a hexadecimal one after "0x". Throws std::invalid_argument.
std::uint32_t parse_number(std::string_view text, std::uint32_t highest);

/// A text command, read word by word. What is missing or malformed throws std::invalid_argument.
class Words {
public:
    explicit Words(const std::string& line);
    explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}

    bool done() const { return next_ == words_.size(); }
    /// Moves past the next word if it is `word`.
    bool take(std::string_view word);
    std::string word();
    std::uint32_t number(std::uint32_t highest = UINT32_MAX);
    /// "on" or "off".
    bool on();
    /// Pairs of hexadecimal digits, such as "300544".
    Bytes hex();

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace tessmark::sim
