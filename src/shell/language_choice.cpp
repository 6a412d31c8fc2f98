/*
 * Settles the language of the run and the guide that goes with it. choose_language() starts from
 * the switch, tries the stored code and falls back on the locale, writing its steps to the debug
 * log. choose_help_file() turns the resulting code into a path.
 */
#include "shell/language_choice.h"

#include "services/files.h"
#include "services/texts.h"
#include "shell/user_locale.h"

namespace tessmark {

// With nothing stored, the option is 0 and the locale decides.
StoredLanguage StoredLanguage::read(const Settings& settings) {
    return {settings.text(setting::kCountryCode, "en"),
            settings.number<std::int16_t>(setting::kCountryCodeOption, 0)};
}

QString choose_language(Environment& environment, const CommandLine& command_line,
                        const StoredLanguage& stored) {
    const DebugLog& log = environment.debug_log();
    QString code = command_line.LanguageCode;
    bool chosen_by_user = command_line.language_chosen_by_user;
    if (!chosen_by_user && stored.CountryCodeOption != 0) {
        code = stored.CountryCode;
        log.WriteDebugLog("stored local_str = " + code);
        // Only a stored code is checked for its library here; one from a switch is taken as it is.
        chosen_by_user = LanguageObject::is_available(environment.program_folder(), code);
        if (!chosen_by_user) {
            environment.prompts().tell("Unsupported language Selected  (" + code +
                                       ") defaulting to auto select");
        }
    }

    const QString identifier = language_identifier(QLocale());
    log.WriteDebugLog("lLocalID = " + identifier);
    if (chosen_by_user) {
        log.WriteDebugLog("User defined local_str = " + code);
    } else {
        const QString by_locale = language_of_identifier(identifier);
        code = by_locale.isEmpty() ? code : by_locale;
        log.WriteDebugLog("Auto select local_str = " + code);
    }
    // The code is still empty when there was no switch, no stored code in use and no match for the
    // locale.
    return code.isEmpty() ? "en" : code;
}

QString choose_help_file(Environment& environment, const QString& language_code) {
    const auto guide = [&](const QString& code) {
        return environment.program_folder() + "/tessmark_" + code + ".md";
    };
    const bool translated = QStringList{"de", "es", "pt", "ru"}.contains(language_code);
    const QString chosen = guide(translated ? language_code : "en");
    environment.debug_log().WriteDebugLog("App.HelpFile = " + chosen);
    // If "de" is chosen but tessmark_de.md does not exist, the English path is returned, itself
    // without a check.
    return Global::FileExists(chosen) ? chosen : guide("en");
}

}  // namespace tessmark
