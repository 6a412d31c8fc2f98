#pragma once

#include <array>
#include <optional>

#include "gxphost/session.h"

/// The lighting of a ZR800's bezel. Every call needs an open port and the port lease.
namespace tessmark::zt {

/// Red, green and blue.
using BezelLevels = std::array<std::uint8_t, 3>;

struct BezelSetting {
    BezelLevels levels{};
    bool flashes = false;
};

/// What the device has stored. Empty after a message when it is no ZR800 or does not answer.
std::optional<BezelSetting> read_bezel(Session& session);
/// Lights the bezel without storing anything.
bool preview_bezel(Session& session, const BezelLevels& levels);
bool store_bezel(Session& session, const BezelSetting& setting);

}  // namespace tessmark::zt
