#pragma once

#include "simulator/ability.h"

namespace tessmark::sim {

/// Changing the options of a ZR5 or ZR60: the flag byte, and the option image that arrives behind
/// an option program. An image behind the program of other hardware changes nothing.
class NewerOptions : public Ability {
public:
    using Ability::Ability;
    static bool fits(const Hardware& hardware) {
        return hardware.speaks_gxp() && hardware.family == Family::Newer;
    }
    static Files programs();

    std::optional<Reply> handle(const Request& request) override;
    void on_download(const Download& download) override;
    std::optional<std::string> obey(Words& words) override;
    std::string help() const override;

    std::uint8_t flags = kErased;
    int images_applied = 0;

private:
    Reply flag_byte(ByteSpan parameters);
};

}  // namespace tessmark::sim
