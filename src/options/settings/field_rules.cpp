#include "options/settings/field_rules.h"

#include <QRegularExpression>

#include "base/gxp_codes.h"
#include "options/channeltree/entries.h"
#include "options/settings/model_blocks.h"
#include "services/numbers.h"
#include "services/texts.h"

namespace tessmark::zt {
namespace {

std::optional<Refusal> unless(bool accepted, Field field, const QString& message,
                              const QString& reset_text = {}, Icon icon = Icon::Exclamation) {
    return accepted ? std::nullopt : std::optional(Refusal{{message, icon}, field, reset_text});
}

bool within(const QString& text, int lowest, int highest) {
    return number_in_range(text, lowest, highest).has_value();
}

bool matches(const QString& text, const QString& pattern) {
    return text.contains(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
}

std::optional<Refusal> check_pulses(Field field, const QString& text, const QString& reset_text) {
    const Text reason = is_numeric(text) ? Text::OutOfRange1To255 : Text::TargetInvalidPulseValue;
    return unless(within(text, 1, UINT8_MAX), field, text + ' ' + GetString(reason), reset_text);
}

std::optional<Refusal> check_range(Field field, const QString& text, Text caption, int lowest,
                                   int highest, int reset_value) {
    return unless(within(text, lowest, highest), field,
                  GetString(caption) + ' ' + GetString(Text::OutOfRangeRangeIs) +
                      QString(" [%1,%2]").arg(lowest).arg(highest),
                  QString::number(reset_value));
}

std::optional<Refusal> check_key(Field field, const QString& text, Text caption) {
    return unless(matches(text, "[0-9]{6}"), field,
                  GetString(caption) + ": " + GetString(Text::EnterSixDigits));
}

std::optional<Refusal> check_payout(Field field, const QString& text) {
    for (int channel = 0; channel < kPayoutChannels; ++channel) {
        if (field == nth(Field::PayoutAddress, channel)) {
            return check_range(field, text, Text::Address, 1, UINT8_MAX,
                               default_payout_address(channel));
        }
        if (field == nth(Field::PayoutValue, channel)) {
            return check_range(field, text, Text::ColumnValue, 0, UINT16_MAX,
                               default_payout_value(channel));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> check_field(Field field, const QString& text) {
    switch (field) {
    case Field::PulseLow:
    case Field::PulseHigh:
        return check_pulses(field, text, "100");
    case Field::PulseMultiplier:
        return check_pulses(field, text, "1");
    case Field::ParPulseLow:
        return unless(within(text, 0, INT16_MAX), field,
                      text + ' ' + GetString(Text::TargetInvalidPulseValue));
    case Field::GxpAddress:
        return unless(
            within(text, 0, gxp::kHighestLowAddress) ||
                within(text, gxp::kFirstBusAddress, gxp::kLastBusAddress),
            field,
            GetString(Text::AddressValueInvalid) + "\r\n" + GetString(Text::ValidatorAddressValues),
            "0");
    case Field::CctAddress:
        return unless(within(text, 0, UINT8_MAX), field, GetString(Text::CctalkAddressOutOfRange),
                      "40", Icon::None);
    case Field::CctDefaultKey:
        return check_key(field, text, Text::CctalkDefaultKey);
    case Field::CctUserKey:
        return check_key(field, text, Text::CctalkUserKey);
    default:
        return check_payout(field, text);
    }
}

std::optional<Refusal> check_before_apply(const ZTSettingsRecord& record,
                                          const OptionState& state) {
    if (state.target.is("ZR61") && state.checked(Option::CC2Custom) &&
        state.text(Field::ManufacturerId).size() < kManufacturerIdLength) {
        return Refusal{{GetString(Text::ManufacturerIdLength), Icon::Exclamation},
                       Field::ManufacturerId};
    }
    for (Field field{}; field != Field::End; field = nth(field, 1)) {
        if (auto refusal = check_field(field, state.text(field)); refusal && state.edited(field)) {
            return refusal;
        }
    }
    if (record.ValueMultiplier != 0 && record.ChannelCountry[0].size() != kCountryLength) {
        return Refusal{{GetString(Text::EnterCountryCode), Icon::Exclamation}};
    }
    if (!record.InterfaceCodes.contains(state.checked_interface)) {
        return Refusal{{GetString(Text::NoInterfaceSelected), Icon::Exclamation}};
    }
    return std::nullopt;
}

QString tidy_manufacturer_id(QString text) {
    while (!text.isEmpty() && !last_char_alnum(text)) {
        text.chop(1);
    }
    return text.toUpper();
}

QString AskCardPin(Prompts& prompts) {
    return prompts.ask_text({.prompt = GetString(Text::EnterCardPin), .masked = true})
        .value_or(QString());
}

QString GetCardPin(Prompts& prompts) {
    for (;;) {
        QString answer = AskCardPin(prompts).trimmed();
        if (leading_number(answer) == 0) {
            return {};
        }
        if (matches(answer, "[1-9][0-9]{4}")) {
            return answer;
        }
    }
}

}  // namespace tessmark::zt
