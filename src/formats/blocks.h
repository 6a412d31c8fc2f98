#pragma once

#include <cstdint>

namespace tessmark {

/// The newer datasets are laid out in pages of this size.
inline constexpr int kPageSize = 4096;

/// The smallest multiple of `unit` that holds `length`.
constexpr std::int64_t round_up(std::int64_t length, int unit) {
    return (length + unit - 1) / unit * unit;
}

/// The smallest multiple of the page size that is greater than `length`.
constexpr std::int64_t next_page(std::int64_t length) {
    return round_up(length + 1, kPageSize);
}

}  // namespace tessmark
