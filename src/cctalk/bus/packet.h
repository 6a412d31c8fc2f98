#pragma once

#include "cctalk/bus/device.h"

/// A packet is destination, length, source, header, data and check byte. With a CRC, its low byte
/// takes the place of the source. Encryption covers all but the first two bytes.
namespace tessmark::ccTalk {

inline constexpr int kDestinationAt = 0;
inline constexpr int kLengthAt = 1;
inline constexpr int kSourceAt = 2;
inline constexpr int kHeaderAt = 3;
inline constexpr int kDataAt = 4;
inline constexpr int kFrameBytes = 5;
inline constexpr int kLongestReplyData = 250;

/// The digit values of a BNV key. A missing character, or one that is no digit, gives 0.
std::array<std::uint8_t, 6> key_digits(const QString& key);

/// The packet to `device` with its check bytes, not yet encrypted.
Bytes SealPacket(const cctDevice& device, Header header, ByteView data);

/// These leave the packet of a device that is not encrypted as it is.
Bytes encrypt_packet(const cctDevice& device, Bytes packet);
Bytes DecryptReply(const cctDevice& device, Bytes packet);

/// Whether a decrypted reply is whole, undamaged, meant for the host and, where the packet names
/// its source, from `device`.
bool CheckReplyChecksum(const cctDevice& device, ByteView packet);

}  // namespace tessmark::ccTalk
