#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "base/bytes.h"

namespace tessmark::link {

/// Bytes for the packet log, of which only the first `shown` may appear in it.
struct LoggedBytes {
    static constexpr std::int64_t kAll = std::numeric_limits<std::int64_t>::max();

    ByteView bytes;
    std::int64_t shown = kAll;
};

/// The lines that decode what was written to the port. It need not be a packet.
std::string sent_packet_text(const LoggedBytes& packet);

std::string received_packet_text(const LoggedBytes& packet, bool answers_poll);

}  // namespace tessmark::link
