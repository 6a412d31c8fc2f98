#pragma once

#include <cstdint>
#include <span>

#include "platform/api.h"

namespace tessmark {

/// Fills `bytes` from the system's secure generator. Throws RuntimeError Internal if it fails.
TESSMARK_PLATFORM_API void fill_secure_random(std::span<std::uint8_t> bytes);

/// A number from 0 to `limit` - 1, each as likely as any other. `limit` must not be 0.
TESSMARK_PLATFORM_API std::uint64_t secure_random_below(std::uint64_t limit);

}  // namespace tessmark
