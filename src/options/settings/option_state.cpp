#include "options/settings/option_state.h"

namespace tessmark::zt {
namespace {

/// Boxes of which exactly one is checked.
constexpr std::pair<Option, Option> kExclusivePairs[] = {
    {Option::CctPlain, Option::CctEncrypted},
    {Option::Cct8Bit, Option::Cct16Bit},
    {nth(Option::Payout8Bit, 0), nth(Option::Payout16Bit, 0)},
    {nth(Option::Payout8Bit, 1), nth(Option::Payout16Bit, 1)},
};

}  // namespace

void OptionState::set_value(Option option, CheckValue value) {
    const auto store = [this](Option which, bool on) {
        values_[static_cast<int>(which)] = on ? kChecked : kUnchecked;
    };
    values_.at(static_cast<int>(option)) = value;
    for (const auto& [first, second] : kExclusivePairs) {
        if (option == first || option == second) {
            const bool first_checked = (option == first) == (value == kChecked);
            store(first, first_checked);
            store(second, !first_checked);
        }
    }
    if ((option == Option::CctPlain || option == Option::CctEncrypted) &&
        checked(Option::CctEncrypted)) {
        set(Option::Cct16Bit, true);
    }
    for (int channel = 0; channel < kPayoutChannels; ++channel) {
        if (option == nth(Option::PayoutPlain, channel) && value != kChecked) {
            set(nth(Option::Payout16Bit, channel), true);
        }
    }
    if (option == Option::PinNumber && value != kChecked) {
        card_pin.clear();
    }
}

}  // namespace tessmark::zt
