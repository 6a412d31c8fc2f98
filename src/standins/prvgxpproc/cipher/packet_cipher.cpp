#include "standins/prvgxpproc/cipher/packet_cipher.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "standins/prvgxpproc/cipher/checked.h"

namespace tessmark::egxp {
namespace {

constexpr std::string_view kKeyLabel = "Tessmark eGXP 1";
constexpr std::size_t kCounterSize = 4;
constexpr std::size_t kHeadSize = 1 + kCounterSize;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

template <class Number>
void append_little_endian(std::vector<std::uint8_t>& bytes, Number value) {
    for (std::size_t i = 0; i < sizeof value; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

/// The nonce is the packet's head and its direction, so the tag covers both.
Context transform(bool encrypt, const std::uint8_t* key, Direction direction,
                  const std::uint8_t* head, std::span<std::uint8_t> text) {
    std::array<std::uint8_t, kNonceSize> nonce{};
    std::copy_n(head, kHeadSize, nonce.begin());
    nonce.back() = static_cast<std::uint8_t>(direction);
    Context context(checked(EVP_CIPHER_CTX_new()), EVP_CIPHER_CTX_free);
    int size = 0;
    checked(EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, nonce.data(),
                              encrypt ? 1 : 0));
    checked(EVP_CipherUpdate(context.get(), text.data(), &size, text.data(),
                             static_cast<int>(text.size())));
    return context;
}

bool finish(const Context& context) {
    std::array<std::uint8_t, EVP_MAX_BLOCK_LENGTH> nothing{};
    int size = 0;
    return EVP_CipherFinal_ex(context.get(), nothing.data(), &size) == 1;
}

}  // namespace

PacketCipher::PacketCipher(std::uint64_t fixed_key, std::uint64_t negotiated_key) {
    std::vector<std::uint8_t> seed(kKeyLabel.begin(), kKeyLabel.end());
    seed.reserve(seed.size() + sizeof fixed_key + sizeof negotiated_key);
    append_little_endian(seed, fixed_key);
    append_little_endian(seed, negotiated_key);
    checked(EVP_Digest(seed.data(), seed.size(), key_.data(), nullptr, EVP_sha256(), nullptr));
    OPENSSL_cleanse(seed.data(), seed.size());
}

PacketCipher::~PacketCipher() {
    OPENSSL_cleanse(key_.data(), key_.size());
}

std::vector<std::uint8_t> PacketCipher::seal(Direction direction, const Message& message) const {
    std::vector<std::uint8_t> packet{kEncryptedMarker};
    append_little_endian(packet, message.counter);
    packet.insert(packet.end(), message.data.begin(), message.data.end());
    packet.resize(packet.size() + kTagSize);
    const std::span bytes(packet);
    const Context context = transform(true, key_.data(), direction, packet.data(),
                                      bytes.subspan(kHeadSize, message.data.size()));
    checked(finish(context));
    checked(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, kTagSize,
                                bytes.last(kTagSize).data()) > 0);
    return packet;
}

std::optional<Message> PacketCipher::open(Direction direction,
                                          std::span<const std::uint8_t> packet) const {
    if (packet.size() <= kHeadSize + kTagSize) {
        return std::nullopt;
    }
    Message message{.data = {packet.begin() + kHeadSize, packet.end() - kTagSize}};
    for (std::size_t i = kCounterSize; i > 0; --i) {
        message.counter = message.counter << 8 | packet[i];
    }
    std::array<std::uint8_t, kTagSize> tag{};
    std::copy(packet.end() - kTagSize, packet.end(), tag.begin());
    const Context context = transform(false, key_.data(), direction, packet.data(), message.data);
    checked(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, kTagSize, tag.data()) > 0);
    return finish(context) ? std::optional(std::move(message)) : std::nullopt;
}

}  // namespace tessmark::egxp
