#pragma once

#include "simulator/ability.h"

namespace tessmark::sim {

/// Memory reads, the bulk read and the EEPROM.
class Storage : public Ability {
public:
    using Ability::Ability;

    std::optional<Reply> handle(const Request& request) override;

private:
    Reply read_memory(ByteSpan parameters) const;
    Reply read_in_bulk(ByteSpan parameters) const;
    Reply eeprom(ByteSpan parameters);
};

}  // namespace tessmark::sim
