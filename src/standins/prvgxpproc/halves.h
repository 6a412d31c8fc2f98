#pragma once

#include <cstdint>

#include "standins/prvgxpproc/prvgxpproc.h"

namespace tessmark::egxp {

constexpr std::uint64_t joined(EGXPHalves halves) {
    return std::uint64_t{halves.high} << 32 | halves.low;
}

constexpr EGXPHalves halves_of(std::uint64_t value) {
    return {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
}

}  // namespace tessmark::egxp
