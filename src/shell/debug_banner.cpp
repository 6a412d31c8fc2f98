/*
 * Collects facts about the system, the program, the locale and the stored language in one list and
 * then writes the list to the debug log, one call per line. The locale part is driven by a table
 * of labels and items, so its wording and order are fixed there. The caption and the driver
 * version come from the caller; the rest is looked up here.
 */
#include "shell/debug_banner.h"

#include <array>

#include "platform/os_version.h"
#include "shell/language_choice.h"
#include "shell/user_locale.h"

namespace tessmark {
namespace {

// Rows appear in the log in this order. Each label ends with its own separator, because the value
// is appended directly, and to_array() counts the rows, so adding one needs no other change.
constexpr auto kLocaleLines = std::to_array<std::pair<const char*, LocaleItem>>({
    {"Abbreviated Country Name: ", LocaleItem::AbbreviatedCountryName},
    {"Native Name of Country: ", LocaleItem::NativeCountryName},
    {"Language ID: ", LocaleItem::LanguageId},
    {"localised Lang: ", LocaleItem::LocalisedLanguage},
    {"English Lang name: ", LocaleItem::EnglishLanguageName},
    {"country code: ", LocaleItem::CountryCode},
    {"localised name of country: ", LocaleItem::LocalisedCountry},
    {"Default lang id: ", LocaleItem::DefaultLanguageId},
    {"default country code: ", LocaleItem::DefaultCountryCode},
    {"list item sep: ", LocaleItem::ListSeparator},
    {"decimal sep: ", LocaleItem::DecimalSeparator},
    {"thousand sep: ", LocaleItem::ThousandSeparator},
    {"digit grouping: ", LocaleItem::DigitGrouping},
    {"native 0-9: ", LocaleItem::NativeDigits},
    {"currency: ", LocaleItem::Currency},
    {"short date: ", LocaleItem::ShortDate},
    {"time: ", LocaleItem::TimeFormat},
    {"long date: ", LocaleItem::LongDate},
    {"ISO abbrev lang name: ", LocaleItem::IsoLanguageName},
    {"ISO abbrev country name: ", LocaleItem::IsoCountryName},
});

}  // namespace

void write_debug_banner(Environment& environment, const QString& caption,
                        const QString& adapter_driver_version) {
    const OsVersion os = os_version();
    // Read straight from the settings, so the banner shows the stored choice, which can differ
    // from the language a command-line switch selects for this run.
    const StoredLanguage stored = StoredLanguage::read(environment.settings());
    // The leading blank lines set this run apart from whatever the log already holds.
    QStringList lines{
        "",
        "",
        "---------------NEW START-------------------",
        caption,
        QString("OS platform: %1").arg(os.platform),
        QString("OS version: %1.%2").arg(os.major).arg(os.minor),
        QString("OS build: %1").arg(os.build),
        "KB7 version: " + adapter_driver_version,
        "",
        "App path: " + environment.program_folder(),
        "App info: " + kProductName + ' ' + product_version() + ' ' + kProductComments,
        ""};
    for (const auto& [label, item] : kLocaleLines) {
        lines << label + Global::GetLocaleText(item);
    }
    lines << " "
          << "Country Code: " + stored.CountryCode
          << QString("Country Code Option: %1").arg(stored.CountryCodeOption) << "";
    // The const view keeps the loop from detaching, and so copying, the shared list.
    for (const QString& line : std::as_const(lines)) {
        environment.debug_log().WriteDebugLog(line);
    }
}

}  // namespace tessmark
