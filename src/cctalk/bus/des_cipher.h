#pragma once

#include <optional>

#include "deslib/kryvol_binding.h"
#include "services/keys.h"

namespace tessmark::ccTalk {

/// The DES key that the host shares with the device. Between calls its context always holds the
/// decryption schedule of that key.
class DesCipher {
public:
    DesKey key() const { return std::to_array(context_.key); }
    void set_key(const DesKey& key);

    /// The two blocks of a DES reply, deciphered. Empty when `data` is shorter than that.
    std::optional<Bytes> decipher(ByteView data);
    /// The data of the command that changes the key: the two keys interleaved and enciphered.
    Bytes key_change_data(const DesKey& new_key);

private:
    void schedule(DesMode mode);
    Bytes transform(ByteView blocks);

    KryvolBinding library_;
    DesBlockContext context_{};
};

/// Where every deciphered reply repeats the challenge byte of its request.
inline constexpr int kChallengeAt = 7;

std::uint8_t random_challenge();

/// Reads sixteen hexadecimal digits, byte 0 first. Throws TypeMismatch, without quoting the text.
DesKey parse_des_key(const QString& text);

}  // namespace tessmark::ccTalk
