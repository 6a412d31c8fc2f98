#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "services/secrets.h"

namespace tessmark {

/// The 64-bit key that the program and a validator must share to speak encrypted.
struct FixedKey {
    std::uint32_t high = 0;
    std::uint32_t low = 0;

    /// From eight bytes as they are typed, the most significant first.
    static FixedKey from_bytes(ByteView bytes) { return {bytes.be32(0), bytes.be32(4)}; }

    /// Throws RuntimeError when a stored half is no 32-bit number.
    static FixedKey load(Secrets& secrets);
    void save(Secrets& secrets) const;

    bool operator==(const FixedKey&) const = default;
};

}  // namespace tessmark
