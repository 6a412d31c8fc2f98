#pragma once

#include <QLocale>
#include <QString>

namespace tessmark {

/// The locale's language identifier (LANGID) in upper-case hexadecimal, as "809" or "C0A".
QString language_identifier(const QLocale& locale);

/// The code of the language that goes with an identifier; empty when it chooses none.
QString language_of_identifier(const QString& identifier);

enum class LocaleItem {
    AbbreviatedCountryName,
    NativeCountryName,
    LanguageId,
    LocalisedLanguage,
    EnglishLanguageName,
    CountryCode,
    LocalisedCountry,
    DefaultLanguageId,
    DefaultCountryCode,
    ListSeparator,
    DecimalSeparator,
    ThousandSeparator,
    DigitGrouping,
    NativeDigits,
    Currency,
    ShortDate,
    TimeFormat,
    LongDate,
    IsoLanguageName,
    IsoCountryName,
};

namespace Global {

/// One item of the user's locale; empty for those that the system does not have.
QString GetLocaleText(LocaleItem item);

}  // namespace Global
}  // namespace tessmark
