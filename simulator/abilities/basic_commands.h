#pragma once

#include "simulator/ability.h"

namespace tessmark::sim {

/// SYNC, RESET, POLL, enabling and inhibits, the baud rate and the address.
class BasicCommands : public Ability {
public:
    using Ability::Ability;

    std::optional<Reply> handle(const Request& request) override;
    void on_reset() override;

private:
    Reply poll();
    Reply change_baud(std::uint8_t baud_code);
    Reply address(ByteSpan parameters);
};

}  // namespace tessmark::sim
