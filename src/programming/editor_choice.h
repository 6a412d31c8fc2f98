#pragma once

#include <optional>

#include "gxphost/session.h"

namespace tessmark::programming {

enum class OptionEditor {
    NoteValidatorOptions,  ///< For a validator without a configuration table.
    DeviceSettings,        ///< For one that has it.
};

/// Asks the validator which editor can set its options. Empty after a failure, which is reported.
/// The running handler must hold the port lease.
std::optional<OptionEditor> choose_option_editor(Session& session);

}  // namespace tessmark::programming
