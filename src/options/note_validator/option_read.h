#pragma once

#include "options/note_validator/option_link.h"
#include "options/note_validator/validator_options.h"

namespace tessmark::zr {

/// Identifies the validator and reads all its options. Empty after a failure, which is reported:
/// what has been read in part must never be written back. Leaves the port closed.
std::optional<ValidatorOptions> GetData(OptionLink& link);

}  // namespace tessmark::zr
