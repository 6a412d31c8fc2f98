#pragma once

#include <optional>

#include "cctalk/bus/device.h"

/// What a device says of itself. Each reader takes reply data of any length, and gives nothing for
/// data that are too short.
namespace tessmark::ccTalk {

struct EncryptionSupport {
    bool des = false;
    /// In trusted mode the device hands over the keys of the ciphers that it has.
    bool trusted = false;
    std::optional<QString> bnv_key;
    std::optional<DesKey> des_key;
};

std::optional<EncryptionSupport> read_encryption_support(ByteView data);

/// The data that carry a BNV key: two digits a byte, the low half first.
Bytes bnv_key_data(const QString& key);

/// What a channel's identification says. The code is empty for a channel without a note.
struct ChannelId {
    std::string code;
    std::string digits;
    std::int32_t value = 0;
};

/// `des` tells the deciphered form of the identification from the plain one.
std::optional<ChannelId> read_channel_id(ByteView data, bool des);

struct Scaling {
    std::int32_t multiplier = 0;
    std::int16_t decimal_places = 0;
};

std::optional<Scaling> read_scaling(ByteView data);
/// From a deciphered identification. Also empty when the multiplier does not fit.
std::optional<Scaling> read_des_scaling(ByteView data);

}  // namespace tessmark::ccTalk
