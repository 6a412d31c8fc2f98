/*
 * Turns messages into ccTalk packets and back for three kinds of link: simple checksum, CRC, and
 * CRC with encryption. packet_size() tells from the clear length byte how much to collect before
 * unpacked() can run. unpacked() checks a packet by packing its contents again and comparing, so
 * packed() alone defines the format. The DES helpers work on data inside messages and are
 * independent of the link.
 */
#include "simulator/cctalk/packets.h"

#include <memory>
#include <numeric>
#include <stdexcept>

#include <openssl/evp.h>

namespace tessmark::sim::cctalk {
namespace {

constexpr std::size_t kOverhead = 5;
constexpr std::size_t kClearBytes = 2;

// Takes bits from the highest down, starting from 0 with polynomial 0x1021. For the single byte
// 0x01, seven zero bits leave the CRC at 0 and the last bit makes it 0x1021.
std::uint16_t crc_ccitt(ByteSpan bytes) {
    unsigned crc = 0;
    for (const std::uint8_t byte : bytes) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool feedback = ((crc >> 15 ^ byte >> bit) & 1) != 0;
            crc = (crc << 1 & 0xFFFF) ^ (feedback ? 0x1021 : 0);
        }
    }
    return static_cast<std::uint16_t>(crc);
}

/// Triple DES with one key three times is single DES, and needs no legacy provider.
Bytes des(ByteSpan key, ByteSpan blocks, bool encipher) {
    // The cipher reads 24 key bytes, so the key must have 8.
    const Bytes keys = joined({key, key, key});
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Bytes result(blocks.size());
    int size = static_cast<int>(blocks.size());
    // Padding is off so that the output is as long as the input, which must therefore be whole
    // 8-byte blocks.
    if (EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, keys.data(), nullptr,
                          encipher ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
        EVP_CipherUpdate(context.get(), result.data(), &size, blocks.data(), size) != 1) {
        throw std::runtime_error("OpenSSL has no DES");
    }
    return result;
}

}  // namespace

std::optional<std::size_t> packet_size(ByteSpan bytes) {
    // The length byte counts data only. The other five bytes are destination, length, source,
    // header and checksum, or the two CRC bytes in place of source and checksum. A length of 2
    // means 7 bytes in all.
    return bytes.size() < kClearBytes ? std::nullopt : std::optional(bytes[1] + kOverhead);
}

Bytes packed(const Message& message, Link link, const bnv::KeyDigits& key) {
    const Bytes start{message.destination, static_cast<std::uint8_t>(message.data.size())};
    const Bytes body = joined({Bytes{message.header}, message.data});
    if (link == Link::Checksum) {
        Bytes packet = joined({start, Bytes{message.source}, body});
        // Makes all bytes add up to 0 modulo 256. Bytes 40, 0, 1 and 254 add up to 295, which
        // leaves 39, so the checksum is 217. When nothing is left over, 256 narrows to 0.
        packet.push_back(256 - std::accumulate(packet.begin(), packet.end(), 0) % 256);
        return packet;
    }
    const Bytes crc = little_endian(crc_ccitt(joined({start, body})), 2);
    // The low CRC byte takes the place of the source address and the high byte ends the packet.
    // The CRC covers neither of its own bytes.
    Bytes packet = joined({start, cut(crc, 0, 1), body, cut(crc, 1)});
    if (link == Link::Encrypted) {
        // Destination and length stay clear, so a receiver can find the packet's end before
        // deciphering.
        bnv::encrypt(std::span(packet).subspan(kClearBytes), key);
    }
    return packet;
}

std::optional<Message> unpacked(Bytes packet, Link link, const bnv::KeyDigits& key) {
    if (link == Link::Encrypted) {
        bnv::decrypt(std::span(packet).subspan(kClearBytes), key);
        // The packet is plain from here on, so the comparison below must repack it without
        // encryption.
        link = Link::Crc;
    }
    // On a CRC link the source field picks up the low CRC byte, which packed() does not read for
    // such links.
    const Message message{packet.at(0), packet.at(2), packet.at(3),
                          copy_of(cut(packet, 4, packet.size() - kOverhead))};
    // Repacking derives the length byte from the data, so a wrong length fails here just as a
    // wrong checksum or CRC does.
    return packed(message, link, key) == packet ? std::optional(message) : std::nullopt;
}

Bytes des_encipher(ByteSpan key, ByteSpan blocks) {
    return des(key, blocks, true);
}

Bytes des_decipher(ByteSpan key, ByteSpan blocks) {
    return des(key, blocks, false);
}

}  // namespace tessmark::sim::cctalk
