#pragma once

#include <optional>

#include "simulator/octets.h"
#include "standins/zentrix/cipher/bnv_cipher.h"

namespace tessmark::sim::cctalk {

enum class Link { Checksum, Crc, Encrypted };

struct Message {
    std::uint8_t destination = 0;
    std::uint8_t source = 0;  ///< Not on the wire when a CRC is.
    std::uint8_t header = 0;
    Bytes data;
};

/// How long the packet is that `bytes` begin. Nothing until its length byte is there.
std::optional<std::size_t> packet_size(ByteSpan bytes);

Bytes packed(const Message& message, Link link, const bnv::KeyDigits& key);
/// Nothing when the packet fails its check.
std::optional<Message> unpacked(Bytes packet, Link link, const bnv::KeyDigits& key);

/// OpenSSL's single DES on whole blocks.
Bytes des_encipher(ByteSpan key, ByteSpan blocks);
Bytes des_decipher(ByteSpan key, ByteSpan blocks);

}  // namespace tessmark::sim::cctalk
