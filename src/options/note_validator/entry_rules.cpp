#include "options/note_validator/entry_rules.h"

#include <QRegularExpression>

namespace tessmark::zr {
namespace {

constexpr int kHighestCcTalkAddress = 254;

QRegularExpressionMatch match_hexadecimal(const QString& text) {
    static const QRegularExpression kHexadecimal(R"(^\s*&[Hh]([0-9A-Fa-f]{1,15})\s*)");
    return kHexadecimal.match(text);
}

}  // namespace

double box_number(const QString& text) {
    const auto match = match_hexadecimal(text);
    return match.hasMatch() ? static_cast<double>(match.captured(1).toLongLong(nullptr, 16))
                            : leading_number(text);
}

bool is_box_number(const QString& text) {
    const auto match = match_hexadecimal(text);
    return match.hasMatch() ? match.capturedLength() == text.size() : is_numeric(text);
}

bool is_number_up_to(const QString& text, double highest) {
    return is_box_number(text) && box_number(text) <= highest;
}

std::uint8_t box_byte(const QString& text) {
    return round_to<std::uint8_t>(box_number(text));
}

bool is_gxp_address(const QString& text) {
    return is_number_up_to(text, gxp::kHighestLowAddress) ||
           (is_number_up_to(text, gxp::kLastBusAddress) &&
            box_number(text) >= gxp::kFirstBusAddress);
}

bool is_cctalk_address(const QString& text) {
    return is_number_up_to(text, kHighestCcTalkAddress);
}

bool is_cctalk_key(const QString& text) {
    return text.size() == KeyArea::kDigits && is_numeric(text);
}

std::optional<Text> CurrencyRule::refusal(const QString& text) const {
    if (!is_box_number(text)) {
        return text.isEmpty() ? std::nullopt : std::optional(not_numeric);
    }
    return box_number(text) < limit ? std::nullopt : std::optional(too_high);
}

std::optional<InvalidEntry> first_invalid_entry(const Entries& entries) {
    for (const QString& value : entries.ValuePerChannel) {
        if (!is_number_up_to(value, kHighestByte)) {
            return InvalidEntry{&value, Text::ParameterAbove255};
        }
    }
    if (!is_number_up_to(entries.ValueMultiplier, kHighestValueMultiplier)) {
        return InvalidEntry{&entries.ValueMultiplier, Text::ParameterAbove16777215};
    }
    if (!entries.MDBCountryCode.contains(QRegularExpression(R"(\A[0-9A-Fa-f]{4}\z)"))) {
        return InvalidEntry{&entries.MDBCountryCode, Text::MdbCountryCodeNeedsFourDigits};
    }
    return std::nullopt;
}

}  // namespace tessmark::zr
