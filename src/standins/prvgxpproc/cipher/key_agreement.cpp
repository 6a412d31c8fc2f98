#include "standins/prvgxpproc/cipher/key_agreement.h"

#include <memory>

#include <openssl/bn.h>

#include "standins/prvgxpproc/cipher/checked.h"

namespace tessmark::egxp {
namespace {

static_assert(sizeof(BN_ULONG) == sizeof(std::uint64_t));

constexpr int kModulusBits = 64;
constexpr std::uint64_t kLowestUseful = 2;

using Number = std::unique_ptr<BIGNUM, decltype(&BN_clear_free)>;

Number number(std::uint64_t value = 0) {
    Number result(checked(BN_new()), BN_clear_free);
    checked(BN_set_word(result.get(), value));
    return result;
}

std::uint64_t power(std::uint64_t base, std::uint64_t exponent, std::uint64_t modulus) {
    const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> scratch(checked(BN_CTX_new()),
                                                                  BN_CTX_free);
    const Number result = number();
    checked(BN_mod_exp(result.get(), number(base).get(), number(exponent).get(),
                       number(modulus).get(), scratch.get()));
    return BN_get_word(result.get());
}

/// From 2 to `limit` - 2.
std::uint64_t random_below(std::uint64_t limit) {
    const Number result = number();
    checked(BN_priv_rand_range(result.get(), number(limit - 1 - kLowestUseful).get()));
    return BN_get_word(result.get()) + kLowestUseful;
}

/// The powers of 0, 1 and -1 can be foreseen.
bool is_useful(std::uint64_t value, std::uint64_t modulus) {
    return value >= kLowestUseful && value < modulus && value != modulus - 1;
}

}  // namespace

KeyGroup KeyGroup::random() {
    const Number prime = number();
    checked(BN_generate_prime_ex(prime.get(), kModulusBits, 1, nullptr, nullptr, nullptr));
    const std::uint64_t modulus = BN_get_word(prime.get());
    return {power(random_below(modulus), 2, modulus), modulus};
}

bool KeyGroup::is_valid() const {
    return is_useful(generator, modulus) &&
           BN_check_prime(number(modulus).get(), nullptr, nullptr) == 1;
}

std::uint64_t KeyGroup::random_secret() const {
    return random_below(modulus);
}

std::uint64_t KeyGroup::inter_key(std::uint64_t secret) const {
    return power(generator, secret, modulus);
}

std::optional<std::uint64_t> KeyGroup::shared_key(std::uint64_t other_inter_key,
                                                  std::uint64_t secret) const {
    if (!is_useful(other_inter_key, modulus)) {
        return std::nullopt;
    }
    return power(other_inter_key, secret, modulus);
}

}  // namespace tessmark::egxp
