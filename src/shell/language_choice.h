#pragma once

#include "services/environment.h"
#include "shell/command_line.h"

namespace tessmark {

/// The language that the connection options stored.
struct StoredLanguage {
    QString CountryCode;
    int CountryCodeOption = 0;  ///< 0 leaves the choice to the locale.

    static StoredLanguage read(const Settings& settings);
};

/// A switch wins, then a stored choice whose library exists, then the locale, then English.
QString choose_language(Environment& environment, const CommandLine& command_line,
                        const StoredLanguage& stored);

/// The path of the user guide in that language, or of the English one when there is none.
QString choose_help_file(Environment& environment, const QString& language_code);

}  // namespace tessmark
