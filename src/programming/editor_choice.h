#pragma once

#include <optional>

#include <QString>

#include "gxphost/session.h"

namespace tessmark {

enum class OptionEditor {
    NoteValidatorOptions,  ///< For a validator without a configuration table.
    DeviceSettings,        ///< For one that has it.
};

/// Whether the validator keeps its settings in a configuration table. `unit_code` is 0 for one
/// that reports none.
bool has_configuration_table(const QString& firmware_text, int unit_code);

/// Asks the validator which editor can set its options. Empty after a failure, which is reported.
/// The running handler must hold the port lease.
std::optional<OptionEditor> choose_option_editor(Session& session);

}  // namespace tessmark
