#include "options/channeltree/channel_texts.h"

#include <algorithm>
#include <cmath>

#include <QLocale>

#include "services/numbers.h"
#include "services/texts.h"

namespace tessmark::zt {
namespace {

// A ccTalk code such as "EU0020A" is a currency, an amount and an issue.
constexpr int kCurrencyLength = 2;
constexpr int kAmountLength = 4;

/// With two decimals, and at least two digits before them.
QString amount_text(double amount) {
    constexpr int kShortest = 5;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString digits = Lpad(locale.toString(std::abs(amount), 'f', 2), '0', kShortest);
    return amount < 0 ? '-' + digits : digits;
}

QString real_cct_value(const ZTSettingsRecord& record, const QString& code) {
    double amount = 0;
    for (const QChar digit : code.mid(kCurrencyLength, kAmountLength)) {
        amount = amount * 10 + (digit.unicode() - '0');
    }
    QString text;
    for (int i = 0; i < record.CctCurrencyCount; ++i) {
        if (record.CctCurrency.at(i) == code.left(kCurrencyLength)) {
            text = amount_text(record.CctMultiplier[i] * amount /
                               std::pow(10.0, record.CctDecimalPlaces[i]));
        }
    }
    return text;
}

}  // namespace

QString ChannelLabel(const ZTSettingsRecord& record, const EditorVariant& variant, int channel) {
    const bool own_country = record.ValueMultiplier == 0 || variant.shares_country;
    return record.ChannelCountry.at(own_country ? channel - 1 : 0) + ' ' +
           QString::number(record.real_value(channel));
}

bool is_inhibited(const ZTSettingsRecord& record, int channel) {
    return std::any_of(record.Faces.begin(), record.Faces.end(), [&](const ZTFaceEntry& entry) {
        return entry.Channel == channel && entry.Security != 0;
    });
}

QString channel_node_text(const ZTSettingsRecord& record, const EditorVariant& variant,
                          int channel) {
    const QString text =
        QString("%1 (%2) %3: %4")
            .arg(numbered(variant.channel, channel), ChannelLabel(record, variant, channel),
                 GetString(variant.pulses.value_or(Text::Pulses)),
                 QString::number(record.first_face(channel)->Pulses));
    return is_inhibited(record, channel) ? text + ' ' + GetString(variant.inhibited) : text;
}

Rows cct_channel_rows(const ZTSettingsRecord& record) {
    Rows rows;
    for (const int channel : record.used_channels()) {
        const QString& code = record.CctChannelCode[channel - 1];
        rows.push_back({QString::number(channel), code, real_cct_value(record, code)});
    }
    return rows;
}

Rows cct_currency_rows(const ZTSettingsRecord& record) {
    Rows rows;
    for (int i = 0; i < record.CctCurrencyCount; ++i) {
        rows.push_back({record.CctCurrency.at(i), QString::number(record.CctMultiplier[i]),
                        QString::number(record.CctDecimalPlaces[i])});
    }
    return rows;
}

Rows mdb_rows(const ZTSettingsRecord& record, const EditorVariant& variant) {
    return {{GetString(variant.mdb_rows[0]), record.MdbCountryCode},
            {GetString(variant.mdb_rows[1]), QString::number(record.MdbMultiplier)},
            {GetString(variant.mdb_rows[2]), QString::number(record.MdbDecimalPlaces)}};
}

Rows id003_rows(const ZTSettingsRecord& record, const EditorVariant& variant) {
    Rows rows;
    for (int channel = 1; channel <= kId003Channels; ++channel) {
        rows.push_back({numbered(variant.id003_channel, channel),
                        '6' + QString::number(channel) + ' ' + record.Id003ValueText[channel - 1]});
    }
    return rows;
}

}  // namespace tessmark::zt
