#pragma once

#include <cstdint>

#include "base/runtime_error.h"

/// Shifts as signed arithmetic: a right shift rounds toward zero, and what does not fit 32 bits
/// throws Overflow. To pack and unpack bytes, use ByteView and `append_number` instead.
namespace tessmark::DefMod {

constexpr std::int32_t Shift(std::int32_t value, int bits, bool left) {
    constexpr int kValueBits = 31;
    if (bits < 0 || (!left && bits >= kValueBits) || (value != 0 && bits > kValueBits)) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    if (value == 0) {
        return 0;
    }
    const std::int64_t factor = std::int64_t{1} << bits;
    return narrow<std::int32_t>(left ? value * factor : value / factor);
}

constexpr std::int32_t LShift(std::int32_t value, int bits) {
    return Shift(value, bits, true);
}

constexpr std::int32_t RShift(std::int32_t value, int bits) {
    return Shift(value, bits, false);
}

}  // namespace tessmark::DefMod
