#pragma once

#include <deque>
#include <string>
#include <vector>

#include "simulator/ability.h"

namespace tessmark::sim {

/// The way of a note or ticket from the slot to the stacker. It moves one stage with each POLL, so
/// a POLL that finds it in escrow accepts it; HOLD keeps it there and REJECT sends it back.
class NotePath : public Ability {
public:
    using Ability::Ability;

    /// The channels of the stacked notes, in order; 0 for a ticket.
    const std::vector<int>& stacked() const { return stacked_; }
    /// How many were sent back or not taken in.
    int returned() const { return returned_; }

    std::optional<Reply> handle(const Request& request) override;
    void report_events(Bytes& events) override;
    void on_reset() override;
    std::optional<std::string> obey(Words& words) override;
    std::string help() const override;

private:
    enum class Stage { Slot, Reading, Escrow, Stacking, Refused, Rejecting };

    struct Paper {
        std::uint8_t channel = 0;
        std::string bar_code;  ///< Empty for a note.
    };

    std::optional<Reply> handle_bar_code(const Request& request);
    Bytes advance();
    bool is_welcome(const Paper& paper) const;
    void leave();
    void queue_event(Words& words);

    std::deque<Paper> waiting_;  ///< The first is the one on its way.
    Stage stage_ = Stage::Slot;
    Bytes unreported_;
    std::vector<int> stacked_;
    int returned_ = 0;
    Bytes bar_code_setup_{0, 0, 0};
    bool tickets_inhibited_ = true;
};

}  // namespace tessmark::sim
