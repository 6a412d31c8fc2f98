#pragma once

#include <optional>

#include "options/settings/option_state.h"
#include "services/prompts.h"

/// What the text boxes of the settings window accept.
namespace tessmark::zt {

struct Refusal {
    Message message;
    /// The box to correct; empty when the fault is not in one of them.
    std::optional<Field> field;
    /// What the box gets in place of a number that it refused.
    QString reset_text;
};

/// Empty when the text will do for the field. Most boxes may be empty while the user is at work,
/// which is for the caller to allow.
std::optional<Refusal> check_field(Field field, const QString& text);

/// The first thing that the user must correct before the settings can be applied. What the device
/// itself reported is never held against it.
std::optional<Refusal> check_before_apply(const ZTSettingsRecord& record, const OptionState& state);

/// A manufacturer ID as its box keeps it: in upper case, and ending in a letter or a digit.
QString tidy_manufacturer_id(QString text);

/// Asks once, with the typing masked. Empty when the user cancels.
QString AskCardPin(Prompts& prompts);
/// Asks until the answer is five digits, of which the first is not 0. Empty when the user gives up.
QString GetCardPin(Prompts& prompts);

}  // namespace tessmark::zt
