#include "standins/zentrix/cipher/bnv_cipher.h"

#include <algorithm>

namespace tessmark::bnv {
namespace {

constexpr std::uint8_t kPasses = 4;

/// A key stream that takes in the key and then each enciphered byte, as FNV-1a does.
class KeyStream {
public:
    KeyStream(const KeyDigits& key, std::uint8_t pass) {
        absorb(pass);
        for (const std::uint8_t digit : key) {
            absorb(digit);
        }
    }

    void absorb(std::uint8_t byte) { state_ = (state_ ^ byte) * kPrime; }
    std::uint8_t byte() const { return static_cast<std::uint8_t>(state_ * kSpread >> 24); }

private:
    static constexpr std::uint32_t kPrime = 0x01000193;
    static constexpr std::uint32_t kSpread = 0x9E3779B1;

    std::uint32_t state_ = 0x811C9DC5;
};

}  // namespace

void encrypt(std::span<std::uint8_t> bytes, const KeyDigits& key) {
    for (std::uint8_t pass = 0; pass < kPasses; ++pass) {
        KeyStream stream(key, pass);
        for (std::uint8_t& byte : bytes) {
            byte ^= stream.byte();
            stream.absorb(byte);
        }
        std::reverse(bytes.begin(), bytes.end());
    }
}

void decrypt(std::span<std::uint8_t> bytes, const KeyDigits& key) {
    for (std::uint8_t pass = kPasses; pass-- > 0;) {
        std::reverse(bytes.begin(), bytes.end());
        KeyStream stream(key, pass);
        for (std::uint8_t& byte : bytes) {
            const std::uint8_t enciphered = byte;
            byte ^= stream.byte();
            stream.absorb(enciphered);
        }
    }
}

}  // namespace tessmark::bnv
