#pragma once

#include <array>
#include <functional>
#include <optional>

#include "gxphost/gxp_commands.h"

namespace tessmark {

/// The addresses that a validator can be given, in the order in which they are tried.
inline constexpr std::array<std::uint8_t, 18> kSearchedAddresses{
    0, 1, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95};

/// Sends one SYNC to each of those addresses on the open port, until one answers or `cancelled`
/// holds. `missed` hears of each place in the list that stays silent, and the result is the place
/// that answered. The current address is the same afterwards as before.
std::optional<int> search_address(GXPCommands& commands, const std::function<bool()>& cancelled,
                                  const std::function<void(int)>& missed);

}  // namespace tessmark
