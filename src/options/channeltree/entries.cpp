#include "options/channeltree/entries.h"

#include <algorithm>

#include "services/numbers.h"
#include "services/texts.h"

namespace tessmark::zt {
namespace {

constexpr std::int64_t kHighestValueOnLeaving = 0x0FFFFFFF;
constexpr int kHighestListMultiplier = 64999;
constexpr int kHighestMdbCountry = 9998;
constexpr int kMdbCountryDigits = 4;
constexpr const char* kResetText = "100";

constexpr int kMultiplierColumn = 1;
constexpr int kMdbCountryRow = 0;
constexpr int kMdbMultiplierRow = 1;

}  // namespace

std::optional<std::int64_t> number_in_range(const QString& text, std::int64_t lowest,
                                            std::int64_t highest) {
    constexpr double kBeyondEveryField = 1e15;
    if (!is_numeric(text) || to_number(text) < 0) {
        return std::nullopt;
    }
    const std::int64_t number = round_half_even(std::min(to_number(text), kBeyondEveryField));
    return number >= lowest && number <= highest ? std::optional(number) : std::nullopt;
}

void Entries::refuse(const QString& text, Text reason, const QString& more) {
    prompts_.warn(text + ' ' + GetString(reason) + more);
}

BoxOutcome Entries::denomination(int channel, const QString& text, Trigger trigger) {
    std::int32_t& stored = record_.ChannelValue.at(channel - 1);
    const bool entered = trigger == Trigger::Enter;
    const std::int64_t highest_full = entered ? INT32_MAX : kHighestValueOnLeaving;
    const std::int64_t highest = record_.ValueMultiplier != 0 ? UINT8_MAX : highest_full;
    const auto value = number_in_range(text, 1, highest);
    if (!value) {
        if (is_numeric(text)) {
            refuse(text, Text::OutOfRangeRangeIs, QString(" [1, %1]").arg(highest));
        } else {
            refuse(text, Text::NotAValidValue);
        }
        const bool restores = entered || variant_.restores_denomination;
        return {.takes_focus = true, .new_text = restores ? QString::number(stored) : kResetText};
    }
    if (!accepts_duplicate(channel, to_number(text))) {
        return {.takes_focus = variant_.refocuses_on_decline};
    }
    stored = static_cast<std::int32_t>(*value);
    return {.stored = true};
}

bool Entries::accepts_duplicate(int channel, double value) {
    for (int other = 1; other <= record_.ChannelCount; ++other) {
        if (other != channel && record_.ChannelValue.at(other - 1) == value) {
            return prompts_.confirm(
                numbered(Text::Channel, other) + GetString(Text::SameDenominationQuestion),
                Icon::None);
        }
    }
    return true;
}

BoxOutcome Entries::country(int channel, const QString& text, Trigger trigger) {
    const QString code = text.trimmed().toUpper();
    if (trigger == Trigger::Enter ? code.size() != kCountryLength : code.size() > kCountryLength) {
        prompts_.warn(GetString(Text::EnterCountryCode));
        return {.takes_focus = true};
    }
    if (record_.ValueMultiplier != 0) {
        std::fill_n(record_.ChannelCountry.begin(), record_.ChannelCount, code);
    } else {
        record_.ChannelCountry.at(channel - 1) = code;
    }
    return {.stored = true};
}

BoxOutcome Entries::pulses(int channel, const QString& text, Trigger trigger) {
    const bool lets_go = trigger == Trigger::Leave && !variant_.resets_pulses && !is_numeric(text);
    if (lets_go && text.isEmpty()) {
        return {};
    }
    const auto count = number_in_range(text, 1, UINT16_MAX);
    if (!count) {
        refuse(text, is_numeric(text) ? variant_.pulses_out_of_range : variant_.invalid_pulses);
        return {.takes_focus = !lets_go, .new_text = variant_.resets_pulses ? kResetText : text};
    }
    for (ZTFaceEntry& entry : record_.Faces) {
        if (entry.Channel == channel) {
            entry.Pulses = static_cast<int>(*count);
        }
    }
    return {.stored = true};
}

bool Entries::list_cell(const QString& text, std::int64_t highest_entry, int highest,
                        const std::function<void(int)>& store) {
    const auto number = number_in_range(text, 0, highest_entry);
    if (!number) {
        refuse(text, variant_.invalid_list_value);
    } else if (*number > highest) {
        refuse(text, Text::TargetInvalidValueSetting);
    } else {
        store(static_cast<int>(*number));
    }
    return number.has_value();
}

bool Entries::cct_cell(int row, int column, const QString& text) {
    const bool is_multiplier = column == kMultiplierColumn;
    auto& values = is_multiplier ? record_.CctMultiplier : record_.CctDecimalPlaces;
    return list_cell(text, variant_.highest_cct_entry,
                     is_multiplier ? kHighestListMultiplier : UINT8_MAX,
                     [&](int number) { values.at(row) = number; });
}

bool Entries::mdb_cell(int row, const QString& text) {
    if (row == kMdbCountryRow) {
        return list_cell(text, variant_.highest_mdb_entry, kHighestMdbCountry, [&](int number) {
            record_.MdbCountryCode = Lpad(QString::number(number), '0', kMdbCountryDigits);
        });
    }
    const bool is_multiplier = row == kMdbMultiplierRow;
    int& value = is_multiplier ? record_.MdbMultiplier : record_.MdbDecimalPlaces;
    return list_cell(text, variant_.highest_mdb_entry,
                     is_multiplier ? kHighestListMultiplier : UINT8_MAX,
                     [&](int number) { value = number; });
}

bool Entries::multiplier(const QString& text) {
    const auto number = number_in_range(text, 1, variant_.highest_multiplier);
    if (number) {
        record_.ValueMultiplier = static_cast<std::int32_t>(*number);
    } else {
        prompts_.warn(variant_.invalid_multiplier ? GetString(*variant_.invalid_multiplier)
                                                  : GetString(Text::EnterValidValue1To255));
    }
    return number.has_value();
}

}  // namespace tessmark::zt
