#pragma once

#include <optional>

#include <QString>

#include "services/numbers.h"
#include "services/prompts.h"

namespace tessmark {

struct SettingKey {
    const char* name;
    const char* section = "Startup";
};

/// The names are those in users' stored settings, misspellings included.
namespace setting {

inline constexpr SettingKey kCountryCode{"CountryCode"};
inline constexpr SettingKey kCountryCodeOption{"CountryCodeOption"};
inline constexpr SettingKey kFirmPath{"FirmPath"};
inline constexpr SettingKey kCurrPath{"CurrPath"};
inline constexpr SettingKey kZTCurrPath{"ZTCurrPath"};
inline constexpr SettingKey kPort{"Port"};
inline constexpr SettingKey kUsb{"USB"};
inline constexpr SettingKey kUsbPort{"Port", "USB"};
inline constexpr SettingKey kWindowState{"WindowState"};
inline constexpr SettingKey kWidth{"Width"};
inline constexpr SettingKey kHeight{"Hieght"};
inline constexpr SettingKey kTop{"Top"};
inline constexpr SettingKey kLeft{"Left"};
inline constexpr SettingKey kWebSite{"WebSite"};
inline constexpr SettingKey kGxpLogFile{"GXPLogFile"};
inline constexpr SettingKey kGxpAddShow{"GXPAddShow"};
inline constexpr SettingKey kCctLogEnable{"CCTLogEnable"};
inline constexpr SettingKey kCctLogFile{"CCTLogFile"};

}  // namespace setting

/// The user's choices, kept between runs. Every value is text, and a write is on disk at once.
class Settings {
public:
    /// A write that fails is told through `prompts`, naming the file and the reason. Of several
    /// that fail in a row, as at exit, only the first is told.
    Settings(QString file, Prompts& prompts) : file_(std::move(file)), prompts_(prompts) {}

    QString text(SettingKey key, const QString& fallback = {}) const;
    /// Throws TypeMismatch or Overflow for a stored text that is no `T`.
    template <std::integral T>
    T number(SettingKey key, T fallback) const {
        return round_to<T>(to_number(text(key, QString::number(fallback))));
    }
    /// Throws TypeMismatch for a stored text that is neither "True", "False" nor a number.
    bool flag(SettingKey key, bool fallback) const;

    void set_text(SettingKey key, const QString& value);
    void set_number(SettingKey key, std::int64_t value) { set_text(key, QString::number(value)); }
    void set_flag(SettingKey key, bool value) { set_text(key, value ? "True" : "False"); }

    /// Why the stored settings cannot be read, to be told at start-up; empty when they can, or
    /// when there are none yet.
    std::optional<QString> read_failure() const;

private:
    QString file_;
    Prompts& prompts_;
    bool failure_told_ = false;
};

}  // namespace tessmark
