#pragma once

#include "simulator/ability.h"

namespace tessmark::sim {

/// The coloured bezel of a ZR800.
class Bezel : public Ability {
public:
    using Ability::Ability;
    static bool fits(const Hardware& hardware) { return hardware.model == Model::ZR800; }

    /// The red, green and blue that it shows now.
    const Bytes& shown() const { return shown_; }
    /// What it shows after a restart.
    const Bytes& stored() const { return stored_; }
    std::uint8_t mode() const { return mode_; }

    std::optional<Reply> handle(const Request& request) override;
    void on_reset() override { shown_ = stored_; }
    std::optional<std::string> obey(Words& words) override;
    std::string help() const override;

private:
    Bytes stored_{18, 52, 86};
    Bytes shown_ = stored_;
    std::uint8_t mode_ = 0;
};

}  // namespace tessmark::sim
