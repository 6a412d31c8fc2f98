#pragma once

#include <cstdint>

#include <QStringList>

namespace tessmark {

/// What the program's arguments ask for.
struct CommandLine {
    bool debug = false;
    QString LanguageCode;
    bool language_chosen_by_user = false;
    bool PortFromCommandLine = false;
    std::int16_t ComPort = 0;
    bool TitleFromCommandLine = false;
    QString CaptionSuffix;
    QString file;
    QString extension;  ///< Of `file`, as written.
};

/// `arguments` do not include the program's name. Throws RuntimeError for a port that is no number.
CommandLine parse_command_line(const QStringList& arguments);

}  // namespace tessmark
