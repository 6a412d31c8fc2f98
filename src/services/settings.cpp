#include "services/settings.h"

#include <QSettings>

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
    const QString stored = text(key, fallback ? "true" : "false").toLower();
    if (stored == "true" || stored == "false") {
        return stored == "true";
    }
    return to_number(stored) != 0;
}

void Settings::set_text(SettingKey key, const QString& value) {
    QSettings(file_, QSettings::IniFormat).setValue(path_of(key), value);
}

}  // namespace tessmark
