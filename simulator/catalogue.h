#pragma once

#include <memory>
#include <vector>

#include "simulator/ability.h"
#include "simulator/files.h"

namespace tessmark::sim {

/// The abilities that fit the device's hardware, in the order in which they are asked.
std::vector<std::unique_ptr<Ability>> make_abilities(Device& device);

/// Placeholders for the maker's device programs. They would harm a real validator.
Files placeholder_programs();

}  // namespace tessmark::sim
