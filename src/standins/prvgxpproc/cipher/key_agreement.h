#pragma once

#include <cstdint>
#include <optional>

namespace tessmark::egxp {

/// Diffie-Hellman in the 64 bits that the key-exchange commands carry. That makes every key fresh,
/// not secret: secrecy comes from the fixed key. A failure of OpenSSL throws std::runtime_error.
struct KeyGroup {
    std::uint64_t generator = 0;
    std::uint64_t modulus = 0;

    /// A fresh safe prime, and a generator of its large subgroup.
    static KeyGroup random();

    /// Whether the modulus is prime and the generator more than trivial. The rest needs that.
    bool is_valid() const;
    std::uint64_t random_secret() const;
    std::uint64_t inter_key(std::uint64_t secret) const;
    /// Never 0. Empty when the other side's value would force the outcome.
    std::optional<std::uint64_t> shared_key(std::uint64_t other_inter_key,
                                            std::uint64_t secret) const;
};

}  // namespace tessmark::egxp
