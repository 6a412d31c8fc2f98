#include "gxphost/address_search.h"

#include "base/scope_exit.h"

namespace tessmark {

std::optional<int> search_address(GXPCommands& commands, const std::function<bool()>& cancelled,
                                  const std::function<void(int)>& missed) {
    commands.set_retry_parameters({.timeout_seconds = 1, .retries = 0});
    const ScopeExit restore(
        [&commands, address = commands.get_address()] { commands.set_address(address); });
    for (int place = 0; place < std::ssize(kSearchedAddresses) && !cancelled(); ++place) {
        commands.set_address(kSearchedAddresses.at(place));
        if (commands.sync()) {
            return place;
        }
        missed(place);
    }
    return std::nullopt;
}

}  // namespace tessmark
