#include "shell/user_locale.h"

#include <array>

#include "services/numbers.h"

namespace tessmark {
namespace {

struct KnownLocale {
    const char* name;
    const char* identifier;
    const char* language;  ///< The language that it chooses, if any.
};

constexpr auto kKnownLocales = std::to_array<KnownLocale>({
    {"C", "0", "en"},        {"en_GB", "809", "en"},  {"en_US", "409", ""},
    {"de_DE", "407", "de"},  {"de_CH", "807", "de"},  {"de_AT", "C07", "de"},
    {"de_LU", "1007", "de"}, {"de_LI", "1407", "de"}, {"pt_BR", "416", "pt"},
    {"pt_PT", "816", "pt"},  {"ru_RU", "419", "ru"},  {"ru_MD", "819", "ru"},
    {"es_ES", "C0A", "es"},  {"es_ES", "40A", "es"},  {"es_MX", "80A", "es"},
    {"es_GT", "100A", "es"}, {"es_CR", "140A", "es"}, {"es_PA", "180A", "es"},
    {"es_DO", "1C0A", "es"}, {"es_VE", "200A", "es"}, {"es_CO", "240A", ""},
    {"es_PE", "280A", "es"}, {"es_AR", "2C0A", "es"}, {"es_EC", "300A", "es"},
    {"es_CL", "340A", "es"}, {"es_UY", "380A", "es"}, {"es_PY", "3C0A", "es"},
    {"es_BO", "400A", "es"}, {"es_SV", "440A", "es"}, {"es_HN", "480A", "es"},
    {"es_NI", "4C0A", "es"}, {"es_PR", "500A", "es"},
});

/// The identifier that is reserved for locales without one of their own.
constexpr const char* kUnlistedLocale = "1000";

QString digit_grouping(const QLocale& locale) {
    const QStringList groups = locale.toString(1'000'000'000).split(locale.groupSeparator());
    return groups.size() < 2 ? QString() : QString::number(groups.last().size()) + ";0";
}

QString native_digits(const QLocale& locale) {
    QString digits;
    for (int digit = 0; digit <= 9; ++digit) {
        digits += locale.toString(digit);
    }
    return digits;
}

}  // namespace

QString language_identifier(const QLocale& locale) {
    for (const KnownLocale& known : kKnownLocales) {
        if (locale.name() == known.name) {
            return known.identifier;
        }
    }
    return kUnlistedLocale;
}

QString language_of_identifier(const QString& identifier) {
    for (const KnownLocale& known : kKnownLocales) {
        if (identifier == known.identifier) {
            return known.language;
        }
    }
    return {};
}

QString Global::GetLocaleText(LocaleItem item) {
    const QLocale locale;
    switch (item) {
    case LocaleItem::AbbreviatedCountryName:
    case LocaleItem::IsoCountryName:
        return QLocale::territoryToCode(locale.territory());
    case LocaleItem::NativeCountryName:
        return locale.nativeTerritoryName();
    case LocaleItem::LanguageId:
    case LocaleItem::DefaultLanguageId:
        return Lpad(language_identifier(locale), '0', 4);
    case LocaleItem::LocalisedLanguage:
        return locale.nativeLanguageName();
    case LocaleItem::EnglishLanguageName:
        return QLocale::languageToString(locale.language());
    case LocaleItem::LocalisedCountry:
        return QLocale::territoryToString(locale.territory());
    case LocaleItem::DecimalSeparator:
        return locale.decimalPoint();
    case LocaleItem::ThousandSeparator:
        return locale.groupSeparator();
    case LocaleItem::DigitGrouping:
        return digit_grouping(locale);
    case LocaleItem::NativeDigits:
        return native_digits(locale);
    case LocaleItem::Currency:
        return locale.currencySymbol();
    case LocaleItem::ShortDate:
        return locale.dateFormat(QLocale::ShortFormat);
    case LocaleItem::TimeFormat:
        return locale.timeFormat(QLocale::LongFormat);
    case LocaleItem::LongDate:
        return locale.dateFormat(QLocale::LongFormat);
    case LocaleItem::IsoLanguageName:
        return QLocale::languageToCode(locale.language());
    case LocaleItem::CountryCode:
    case LocaleItem::DefaultCountryCode:
    case LocaleItem::ListSeparator:
        break;
    }
    return {};
}

}  // namespace tessmark
