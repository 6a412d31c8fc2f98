#pragma once

#include "options/settings/option_state.h"

/// Which options a device understands. An option is hidden by these rules alone, whichever tab is
/// showing.
namespace tessmark::zt {

/// Parts of the settings window that come and go as a whole.
enum class Group { Payout, Security, LedgerBox, FirstPayout, SecondPayout, Identity };

bool is_shown(Option option, const OptionState& state);
bool is_shown(Group group, const OptionState& state);

/// Changes to the options of another interface, and resets those hidden ones that would otherwise
/// still be written.
void ShowInterfaceOptions(OptionState& state, const QString& interface_code);

}  // namespace tessmark::zt
