#include "options/settings/model_blocks.h"

#include "services/numbers.h"

namespace tessmark::zt {
namespace {

namespace payout {
constexpr int kMarker = 16;
constexpr std::uint8_t kInUse = 0xFC;
constexpr int kLedgerBox = 17;
constexpr std::array<int, kPayoutChannels> kEntries{18, 41};
// In an entry.
constexpr int kValue = 0;
constexpr int kAddress = 2;
constexpr int kFlags = 3;
enum Flag : std::uint8_t { kEncrypted = 0x04, kDes = 0x08, kLongChecksum = 0x40 };
}  // namespace payout

namespace card {
constexpr int kAttempts = 13;  // One more than the retries.
constexpr int kLock = 36;
constexpr int kPin = 37;
constexpr int kPinLength = 5;
constexpr std::uint8_t kLocked = 0;
constexpr std::uint8_t kErased = 0xFF;
}  // namespace card

/// One payout channel as the block holds it.
struct ZTPayoutEntry {
    int Address;
    int Value;
    std::uint8_t Flags = 0;
};

ZTPayoutEntry payout_entry(ByteView block, int channel) {
    if (block[payout::kMarker] != payout::kInUse) {
        return {default_payout_address(channel), default_payout_value(channel)};
    }
    const ByteView entry = block.from(payout::kEntries.at(channel));
    return {entry[payout::kAddress], entry.le16(payout::kValue), entry[payout::kFlags]};
}

}  // namespace

void decode_payout_block(const EeBlock& block, ZTSettingsRecord& record, OptionState& state) {
    record.LedgerBoxChannel = block[payout::kLedgerBox];
    for (int channel = 0; channel < kPayoutChannels; ++channel) {
        const ZTPayoutEntry entry = payout_entry(block, channel);
        state.load_text(nth(Field::PayoutAddress, channel), QString::number(entry.Address));
        state.load_text(nth(Field::PayoutValue, channel), QString::number(entry.Value));
        state.set(nth(Option::PayoutPlain, channel), (entry.Flags & payout::kEncrypted) == 0);
        state.set(nth(Option::Payout16Bit, channel), (entry.Flags & payout::kLongChecksum) != 0);
        state.set(nth(Option::PayoutDES, channel), (entry.Flags & payout::kDes) != 0);
    }
}

void encode_payout_block(EeBlock& block, const ZTSettingsRecord& record, const OptionState& state) {
    ByteEditor bytes(block);
    bytes.set_u8(payout::kMarker, payout::kInUse);
    bytes.set_u8(payout::kLedgerBox, record.LedgerBoxChannel);
    for (int channel = 0; channel < kPayoutChannels; ++channel) {
        const auto number = [&](Field first) {
            return round_half_even(to_number(state.text(nth(first, channel))));
        };
        const auto checked = [&](Option first) { return state.checked(nth(first, channel)); };
        const int entry = payout::kEntries[channel];
        bytes.set_le16(entry + payout::kValue, number(Field::PayoutValue));
        bytes.set_u8(entry + payout::kAddress, number(Field::PayoutAddress));
        bytes.set_u8(entry + payout::kFlags,
                     (checked(Option::PayoutPlain) ? 0 : payout::kEncrypted) |
                         (checked(Option::Payout16Bit) ? payout::kLongChecksum : 0) |
                         (checked(Option::PayoutDES) ? payout::kDes : 0));
    }
}

void decode_card_block(const std::optional<EeBlock>& block, OptionState& state) {
    state.card_pin.clear();
    state.pin_lock_known = block.has_value();
    state.retries_known = false;
    if (block) {
        const int attempts = (*block)[card::kAttempts];
        const int position = attempts == card::kErased ? 0 : attempts - 1;
        state.retries_known = position < kRetryChoices;
        state.retries_position = state.retries_known ? position : -1;
        state.set(Option::PinNumber, (*block)[card::kLock] == card::kLocked);
    }
}

void encode_card_block(EeBlock& block, const OptionState& state) {
    ByteEditor bytes(block);
    if (state.retries_known) {
        bytes.set_u8(card::kAttempts, std::max(state.retries_position, 0) + 1);
    }
    if (!state.card_pin.isEmpty()) {
        bytes.set_u8(card::kLock, card::kLocked);
        bytes.set_text(card::kPin, card::kPinLength, to_latin1(state.card_pin));
    } else if (state.pin_lock_known && !state.checked(Option::PinNumber)) {
        bytes.set_u8(card::kLock, card::kErased);
    }
}

}  // namespace tessmark::zt
