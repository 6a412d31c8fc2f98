#pragma once

#include <QString>

#include "services/logs.h"
#include "services/port_gate.h"
#include "services/prompts.h"
#include "services/secrets.h"
#include "services/settings.h"

namespace tessmark {

/// Where one run of the program finds and keeps its files. No folder has a trailing separator.
struct Places {
    QString program;        ///< The libraries, the data files and the maker's device programs.
    QString configuration;  ///< Settings, and keys where there is no keyring.
    QString documents;      ///< The debug log.
    QString data;           ///< Logs that cannot be written to the program folder.
    bool use_keyring = false;

    /// The places of the running user. TESSMARK_KEYRING=0 keeps the keyring out of it.
    static Places of_user();
};

/// What one run of the program offers to every job, apart from the device.
class Environment {
public:
    Environment(Places places, Prompts& prompts);
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    const Places& places() const { return places_; }
    const QString& program_folder() const { return places_.program; }
    /// The path of a file beside the program, whatever the case of its name on disk.
    QString program_file(const QString& name) const;
    /// Where a log goes until the user chooses: beside the program, or else in the data folder.
    QString default_log_file(const QString& name) const;

    Prompts& prompts() const { return prompts_; }
    Settings& settings() { return settings_; }
    Secrets& secrets() { return secrets_; }
    DebugLog& debug_log() { return debug_log_; }
    PortGate& port_gate() { return port_gate_; }

    QString LanguageCode;
    /// The files that the user opened last.
    QString FirmPath;
    QString CurrPath;
    QString ZTCurrPath;

private:
    Places places_;
    Prompts& prompts_;
    Settings settings_;
    Secrets secrets_;
    DebugLog debug_log_;
    PortGate port_gate_;
};

}  // namespace tessmark
