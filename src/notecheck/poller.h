#pragma once

#include <optional>

#include "notecheck/check_state.h"
#include "services/waits.h"

namespace tessmark::notecheck {

inline constexpr Milliseconds kPollInterval(500);

/// The bar-code readers that are switched on, the code's format and its number of characters.
inline constexpr std::array<std::uint8_t, 3> kBarcodeSetup{3, 1, 18};

/// The note check on one of the two links. The buttons go through the poller that runs, so they
/// cannot use another link than the poll does.
class Poller {
public:
    virtual ~Poller() = default;

    /// Sends POLL, or HOLD while a note is held, and acts on the reply.
    virtual void tick() = 0;
    /// When the next tick is due. Empty once polling has ended.
    virtual std::optional<Milliseconds> next_tick() const = 0;
    /// Whether the validator has taken the mask.
    virtual bool set_inhibits(ChannelMask mask) = 0;
    virtual void reject() = 0;
    /// Ends polling and closes the port.
    virtual void stop() = 0;
};

}  // namespace tessmark::notecheck
