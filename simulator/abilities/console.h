#pragma once

#include "simulator/ability.h"

namespace tessmark::sim {

/// The text commands that every model knows.
class Console : public Ability {
public:
    using Ability::Ability;

    static bool fits(const Hardware& /*hardware*/) { return true; }

    std::optional<std::string> obey(Words& words) override;
    std::string help() const override;

private:
    std::string status() const;
    std::string all_help() const;
};

}  // namespace tessmark::sim
