#include "cctalk/bus/des_cipher.h"

#include <algorithm>

#include <QRegularExpression>

namespace tessmark::ccTalk {
namespace {

constexpr int kBlockSize = sizeof(DesBlockContext::block);
constexpr int kReplySize = 2 * kBlockSize;

}  // namespace

void DesCipher::set_key(const DesKey& key) {
    std::ranges::copy(key, context_.key);
    schedule(DES_MODE_DECRYPT);
}

std::optional<Bytes> DesCipher::decipher(ByteView data) {
    if (!data.holds(0, kReplySize)) {
        return std::nullopt;
    }
    return transform(data.slice(0, kReplySize));
}

Bytes DesCipher::key_change_data(const DesKey& new_key) {
    Bytes interleaved;
    for (std::size_t index = 0; index < new_key.size(); ++index) {
        interleaved.insert(interleaved.end(), {context_.key[index], new_key[index]});
    }
    schedule(DES_MODE_ENCRYPT);
    Bytes data = transform(interleaved);
    schedule(DES_MODE_DECRYPT);
    return data;
}

void DesCipher::schedule(DesMode mode) {
    const std::int32_t value = mode;
    library_.desKeyGen(&context_, &value);
}

Bytes DesCipher::transform(ByteView blocks) {
    Bytes result;
    for (int offset = 0; offset < blocks.length(); offset += kBlockSize) {
        std::ranges::copy(blocks.slice(offset, kBlockSize), context_.block);
        library_.desEnc(&context_);
        append(result, context_.block);
    }
    return result;
}

std::uint8_t random_challenge() {
    return static_cast<std::uint8_t>(RandomInRange(0, UINT8_MAX));
}

DesKey parse_des_key(const QString& text) {
    if (!text.contains(QRegularExpression(R"(\A[0-9A-Fa-f]{16}\z)"))) {
        throw RuntimeError(ErrorNumber::TypeMismatch, secret::kCcTalkDesKey.name);
    }
    DesKey key{};
    std::ranges::copy(QByteArray::fromHex(text.toLatin1()), key.begin());
    return key;
}

}  // namespace tessmark::ccTalk
