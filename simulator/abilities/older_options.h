#pragma once

#include <map>

#include "simulator/ability.h"

namespace tessmark::sim {

/// Changing the options of a ZR3 or ZR4: the configuration write, which only a RESET after its end
/// makes lasting, and the type of the head.
class OlderOptions : public Ability {
public:
    using Ability::Ability;
    static bool fits(const Hardware& hardware) { return hardware.family == Family::Older; }

    std::optional<Reply> handle(const Request& request) override;
    void on_reset() override;

private:
    enum class Write { None, Open, Ended };

    Reply take_block(ByteSpan parameters);
    void commit();

    Write write_ = Write::None;
    std::map<std::uint32_t, Bytes> blocks_;  ///< By address.
};

}  // namespace tessmark::sim
