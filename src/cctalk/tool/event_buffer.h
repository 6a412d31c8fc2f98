#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/bytes.h"

/// A device keeps its last five events and a counter. The counter is 0 after a reset, and goes on
/// from 1 after 255.
namespace tessmark::ccTalk {

/// Result A and result B. A payout has a third byte.
struct Event {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    std::uint8_t c = 0;

    bool operator==(const Event&) const = default;
};

/// How far a device's events have been read.
struct EventCursor {
    std::uint8_t last = 0;
    bool reset_seen = false;
};

struct News {
    bool reset = false;  ///< Reported once for each reset.
    bool lost = false;
    std::vector<Event> events;  ///< The oldest first.
};

/// Asks a DES device for its events, and returns them as a plain device would. Empty on failure.
using EncryptedEvents = std::function<std::optional<Bytes>()>;

/// What is new in the event reply of the device at `address`. The cursor moves past exactly what
/// is returned, so a reply that is too short or cannot be deciphered loses nothing.
News take_news(std::uint8_t address, EventCursor& cursor, ByteView reply,
               const EncryptedEvents& read_encrypted = {});

/// The two deciphered blocks of an event reply in the plain form. Empty for a wrong challenge.
std::optional<Bytes> plain_event_reply(ByteView deciphered, std::uint8_t challenge);

}  // namespace tessmark::ccTalk
