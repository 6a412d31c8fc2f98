#pragma once

#include <random>

#include "simulator/ability.h"
#include "simulator/cctalk/validator.h"

namespace tessmark::sim {

/// A ccTalk bus with one bill validator at address 40. Like the single wire of a real bus, it
/// echoes all that the host sends. Commands are recorded, and matched by faults, as their header
/// followed by their data.
class CcTalkBus : public Ability {
public:
    using Ability::Ability;

    static bool fits(const Hardware& hardware) { return hardware.model == Model::CcTalk; }

    void on_reset() override;
    void receive(ByteSpan bytes) override;
    std::optional<std::string> obey(Words& words) override;
    std::string help() const override;

    /// Spoils that share of the replies: one in four is dropped, the others have a bit flipped.
    void set_noise(unsigned percent, std::uint32_t seed);

    cctalk::Validator validator;
    int dropped_by_noise = 0;
    int damaged_by_noise = 0;

private:
    void serve(const Bytes& packet);
    std::optional<cctalk::Message> reply_to(const cctalk::Message& request,
                                            const std::optional<Fault>& fault);
    void transmit(Bytes packet);

    Bytes heard_;
    unsigned noise_percent_ = 0;
    std::mt19937 random_;
};

}  // namespace tessmark::sim
