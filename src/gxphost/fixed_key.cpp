#include "gxphost/fixed_key.h"

#include "services/numbers.h"

namespace tessmark {
namespace {

std::uint32_t load_half(Secrets& secrets, SecretKey key) {
    return static_cast<std::uint32_t>(round_to<std::int32_t>(to_number(secrets.text(key))));
}

QString half_text(std::uint32_t half) {
    return QString::number(static_cast<std::int32_t>(half));
}

}  // namespace

FixedKey FixedKey::load(Secrets& secrets) {
    return {load_half(secrets, secret::kFixedKeyHigh), load_half(secrets, secret::kFixedKeyLow)};
}

void FixedKey::save(Secrets& secrets) const {
    secrets.set_text(secret::kFixedKeyHigh, half_text(high));
    secrets.set_text(secret::kFixedKeyLow, half_text(low));
}

}  // namespace tessmark
