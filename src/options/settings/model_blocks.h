#pragma once

#include <optional>

#include "gxphost/gxp_reply.h"
#include "options/settings/option_state.h"

/// The one further EEPROM block that a ZR61 and a ZR800 keep options in. Encoding changes a block
/// that was just read, and leaves the bytes that have no option.
namespace tessmark::zt {

/// Of a ZR61: the Ledger Box channel and the payout channels.
inline constexpr std::uint8_t kPayoutBlock = 23;
/// Of a ZR800: the retries and the card PIN.
inline constexpr std::uint8_t kCardBlock = 31;
inline constexpr int kRetryChoices = 3;

constexpr int default_payout_address(int channel) {
    return channel + 3;
}

constexpr int default_payout_value(int channel) {
    return (channel + 1) * 100;
}

void decode_payout_block(const EeBlock& block, ZTSettingsRecord& record, OptionState& state);
void encode_payout_block(EeBlock& block, const ZTSettingsRecord& record, const OptionState& state);

/// Without a block the controls stay as they are, but no longer count as known.
void decode_card_block(const std::optional<EeBlock>& block, OptionState& state);
void encode_card_block(EeBlock& block, const OptionState& state);

}  // namespace tessmark::zt
