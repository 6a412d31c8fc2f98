#pragma once

#include <optional>

#include <QJsonObject>
#include <QString>

namespace tessmark {

/// A stored key, and the value that it has until the user stores another.
struct SecretKey {
    const char* name;
    const char* fallback = "";
};

namespace secret {

/// The halves of the encrypted link's fixed key, as signed decimal numbers.
inline constexpr SecretKey kFixedKeyLow{"FKLOW", "52614097"};
inline constexpr SecretKey kFixedKeyHigh{"FKHIGH", "52614097"};
inline constexpr SecretKey kCcTalkCode{"ccCode"};
/// The DES key that ccTalk devices hold until it is changed, in hexadecimal with byte 0 first.
inline constexpr SecretKey kCcTalkDesKey{"ccDESKey", "0123456789ABCDEF"};
/// The six digits that a validator without a default ccTalk key is given, and is shown to have.
inline constexpr SecretKey kDefaultCcTalkKey{"ccDefaultKey", "907381"};

}  // namespace secret

/// The settings that are keys. They go to the desktop's keyring, or to a file that only the user
/// can read where there is no keyring or it refuses them.
class Secrets {
public:
    Secrets(QString file, bool use_keyring) : file_(std::move(file)), use_keyring_(use_keyring) {}

    /// Throws RuntimeError when the file is there but cannot be read.
    QString text(SecretKey key) const;
    /// Throws RuntimeError when the value could be kept nowhere.
    void set_text(SecretKey key, const QString& value);

private:
    QJsonObject read_stored_file() const;
    void write_stored_file(const QJsonObject& values) const;

    QString file_;
    bool use_keyring_;
};

}  // namespace tessmark
