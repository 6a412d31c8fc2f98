#include "cctalk/tool/event_buffer.h"

#include <algorithm>

#include "cctalk/bus/codes.h"
#include "cctalk/bus/des_cipher.h"

namespace tessmark::ccTalk {
namespace {

constexpr int kBufferedEvents = 5;
constexpr int kHighestCounter = 255;
constexpr int kHopperStatusSize = 3;

bool overflowed(int last, int counter) {
    return counter - last > kBufferedEvents;
}

/// After a wrap, only the newest event of a coin acceptor is read.
int count_new(std::uint8_t address, int last, int counter) {
    if (counter >= last) {
        return std::min(counter - last, kBufferedEvents);
    }
    return address == kBillValidator ? std::min(kHighestCounter - last + counter, kBufferedEvents)
                                     : 1;
}

std::optional<std::vector<Event>> read_events(std::uint8_t address, int count, ByteView results) {
    std::vector<Event> events;
    if (count > 0 && !results.holds(0, address == kPayout ? kHopperStatusSize : 2 * count)) {
        return std::nullopt;
    }
    if (count > 0 && address == kPayout) {
        events.push_back({results[0], results[1], results[2]});
        return events;
    }
    for (int pair = count - 1; pair >= 0; --pair) {
        events.push_back({results[2 * pair], results[2 * pair + 1]});
    }
    return events;
}

}  // namespace

News take_news(std::uint8_t address, EventCursor& cursor, ByteView reply,
               const EncryptedEvents& read_encrypted) {
    if (reply.empty()) {
        return {};
    }
    if (overflowed(cursor.last, reply[0])) {
        const bool started = cursor.last != 0;
        cursor = {.last = reply[0]};
        return {.lost = started};
    }
    // More may have happened by the time of the encrypted reply: its own counter is what counts.
    const auto buffer = read_encrypted && reply[0] != 0 && reply[0] != cursor.last
                            ? read_encrypted()
                            : reply.to_bytes();
    if (!buffer) {
        return {};
    }
    const std::uint8_t counter = buffer->at(0);
    if (counter == 0) {
        const bool reported = cursor.reset_seen;
        cursor = {.reset_seen = true};
        return {.reset = !reported};
    }
    auto events =
        read_events(address, count_new(address, cursor.last, counter), ByteView(*buffer).from(1));
    if (!events) {
        return {};
    }
    const bool lost = overflowed(cursor.last, counter);
    cursor = {.last = counter};
    return {.lost = lost, .events = std::move(*events)};
}

std::optional<Bytes> plain_event_reply(ByteView deciphered, std::uint8_t challenge) {
    if (deciphered[kChallengeAt] != challenge) {
        return std::nullopt;
    }
    const ByteView counter_and_two_events = deciphered.slice(2, 5);
    const ByteView three_older_events = deciphered.slice(9, 6);
    Bytes reply = counter_and_two_events.to_bytes();
    append(reply, three_older_events);
    return reply;
}

}  // namespace tessmark::ccTalk
