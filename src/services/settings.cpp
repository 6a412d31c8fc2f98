/*
 * Keeps the user's choices as text in an INI file. Each call opens its own QSettings on that file,
 * so no value is held here between calls. The one thing remembered is whether the last write
 * failed. Flags are read and written through the text methods.
 */
#include "services/settings.h"

#include <QFile>
#include <QSettings>

#include "services/files.h"
#include "services/texts.h"

namespace tessmark {
namespace {

QString path_of(SettingKey key) {
    return QString(key.section) + '/' + key.name;
}

}  // namespace

QString Settings::text(SettingKey key, const QString& fallback) const {
    return QSettings(file_, QSettings::IniFormat).value(path_of(key), fallback).toString();
}

bool Settings::flag(SettingKey key, bool fallback) const {
    // "True" and "False" are matched in any case, and other text is read as a number, so "1" gives
    // true and "0" gives false.
    const QString stored = text(key, fallback ? "true" : "false").toLower();
    if (stored == "true" || stored == "false") {
        return stored == "true";
    }
    return to_number(stored) != 0;
}

void Settings::set_text(SettingKey key, const QString& value) {
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(path_of(key), value);
    settings.sync();
    const bool failed = settings.status() != QSettings::NoError;
    // Of three writes that fail in a row only the first warns. A write that succeeds clears the
    // mark, so the next failure is told again.
    if (failed && !failure_told_) {
        // QSettings says only that it failed.
        const QString cause =
            why_file_cannot_be_replaced(file_).value_or(GetString(Text::NoReasonGiven));
        prompts_.warn(GetString(Text::SettingsNotSaved) + '\n' + file_ + ": " + cause);
    }
    failure_told_ = failed;
}

std::optional<QString> Settings::read_failure() const {
    const QSettings settings(file_, QSettings::IniFormat);
    switch (settings.status()) {
    case QSettings::NoError:
        return std::nullopt;
    case QSettings::FormatError:
        return GetString(Text::SettingsNotRead) + '\n' + file_ + ": " +
               GetString(Text::SettingsFileDamaged);
    case QSettings::AccessError:
        break;
    }
    // QSettings gives no reason for an access error, so the file is opened once more just to get
    // the system's wording.
    QFile file(file_);
    const QString cause = file.open(QIODevice::ReadOnly) ? GetString(Text::NoReasonGiven)
                                                         : shown_reason(file.errorString());
    return GetString(Text::SettingsNotRead) + '\n' + file_ + ": " + cause;
}

}  // namespace tessmark
