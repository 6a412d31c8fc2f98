#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessmark::egxp {

/// The first data byte of an encrypted packet. No command and no reply begins with it.
inline constexpr std::uint8_t kEncryptedMarker = 0x7E;

enum class Direction : std::uint8_t { ToDevice, ToHost };

struct Message {
    /// Rises with every request. A reply carries that of its request.
    std::uint32_t counter = 0;
    std::vector<std::uint8_t> data;
};

/// Turns a message into the data of a GXP packet and back: marker, counter, cipher text and tag.
/// A failure of OpenSSL throws std::runtime_error.
class PacketCipher {
public:
    PacketCipher(std::uint64_t fixed_key, std::uint64_t negotiated_key);
    ~PacketCipher();

    /// No counter may be sealed twice in one direction under the same keys.
    std::vector<std::uint8_t> seal(Direction direction, const Message& message) const;
    /// Empty unless `packet` was sealed just so, for this direction and with the same two keys.
    /// Whether its counter is the right one is for the caller to say.
    std::optional<Message> open(Direction direction, std::span<const std::uint8_t> packet) const;

private:
    std::array<std::uint8_t, 32> key_{};
};

}  // namespace tessmark::egxp
