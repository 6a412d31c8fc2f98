#include <algorithm>

#include "cctalk/bus/des_cipher.h"
#include "support/fuzzing.h"

using namespace tessmark;
using namespace tessmark::ccTalk;
using tessmark::test::require;

namespace {

DesKey key_at(ByteView input, std::int64_t offset) {
    DesKey key{};
    const std::int64_t start = std::min(offset, input.length());
    ByteEditor(key).set_bytes(
        0, input.from(start).slice(0, std::min<std::int64_t>(8, input.length() - start)));
    return key;
}

}  // namespace

/// The input is the current key, the new key and then a reply. Any reply deciphers or is refused,
/// the command that changes the key carries both keys, and a typed key is sixteen digits or
/// refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input(data, size);
    const DesKey old_key = key_at(input, 0);
    const DesKey new_key = key_at(input, 8);
    DesCipher cipher;
    cipher.set_key(old_key);
    require(cipher.key() == old_key);

    const ByteView reply = input.from(std::min<std::int64_t>(16, input.length()));
    const auto plain = cipher.decipher(reply);
    require(plain.has_value() == reply.holds(0, 16));
    require(!plain || plain->size() == 16);

    const auto round_trip = cipher.decipher(cipher.key_change_data(new_key));
    require(round_trip.has_value() && cipher.key() == old_key);
    for (std::size_t i = 0; i < new_key.size(); ++i) {
        require(round_trip->at(2 * i) == old_key[i] && round_trip->at(2 * i + 1) == new_key[i]);
    }

    const QString typed =
        QString::fromLatin1(reinterpret_cast<const char*>(data),
                            static_cast<qsizetype>(std::min<std::size_t>(size, 20)));
    try {
        const DesKey parsed = parse_des_key(typed);
        require(QByteArray(reinterpret_cast<const char*>(parsed.data()), 8).toHex().toUpper() ==
                typed.toLatin1().toUpper());
    } catch (const RuntimeError& error) {
        require(error.number() == ErrorNumber::TypeMismatch);
    }
    return 0;
}
