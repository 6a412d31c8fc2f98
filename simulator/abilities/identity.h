#pragma once

#include "simulator/ability.h"

namespace tessmark::sim {

/// The questions about what the validator is and what it holds.
class Identity : public Ability {
public:
    using Ability::Ability;

    std::optional<Reply> handle(const Request& request) override;

private:
    std::optional<Reply> answer_as_older(const Request& request) const;
    std::optional<Reply> answer_as_newer(const Request& request) const;
    Reply setup() const;
};

}  // namespace tessmark::sim
