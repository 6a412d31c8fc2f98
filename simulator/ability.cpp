/*
 * Defined out of line because the header only forward-declares Device, whose full type this call
 * needs.
 */
#include "simulator/ability.h"

#include "simulator/device.h"

namespace tessmark::sim {

State& Ability::state() const {
    return device_.state();
}

}  // namespace tessmark::sim
