#pragma once

#include <map>
#include <memory>
#include <optional>

#include <QJsonObject>
#include <QString>

#include "services/keyring.h"
#include "services/prompts.h"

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
/// can read where there is no keyring or it refuses them. Keys that the file holds move into the
/// keyring at the first use once it takes them again.
///
/// While the file is there it holds the newest value of each key that it names, so it wins over
/// the keyring. It goes only once the keyring holds every key of it, and until then a key that it
/// holds is stored in it again, so that a move that stops half way, by a refusal or a crash,
/// leaves every key readable.
///
/// The keyring is asked until it first refuses or turns out to be missing, and then no more
/// during the run, so that the user meets its unlock prompt at most once. A key that it gave or
/// took before then still reads as it did. Each message is told
/// once and names what the keyring refused, and a desktop without a keyring is told when the file
/// is first made.
class Secrets {
public:
    /// Without a keyring the file holds every key; without prompts nothing is told.
    explicit Secrets(QString file, std::unique_ptr<Keyring> keyring = nullptr,
                     Prompts* prompts = nullptr);
    Secrets(const Secrets&) = delete;
    Secrets& operator=(const Secrets&) = delete;
    ~Secrets();

    /// Throws RuntimeError when the file is there but cannot be read.
    QString text(SecretKey key);
    /// Throws RuntimeError when the value could be kept nowhere.
    void set_text(SecretKey key, const QString& value);

private:
    enum class KeyringState { Untried, Working, ReadRefused, StoreRefused, Absent };
    enum class Request { Read, Store };

    bool keyring_open() const;
    void move_file_into_keyring();
    /// Whether the keyring kept the value. Notes a refusal or a missing keyring.
    bool keep_in_keyring(const QString& name, const QString& value);
    void note(const KeyringAnswer& answer, Request request);
    QString with_refusal(const QString& text) const;
    void tell_once(bool& told, const QString& text) const;
    void tell(const QString& text) const;

    QJsonObject read_stored_file() const;
    void write_stored_file(const QJsonObject& values) const;

    QString file_;
    std::unique_ptr<Keyring> keyring_;
    Prompts* prompts_;
    KeyringState state_ = KeyringState::Untried;
    QString refusal_;
    /// What each key read as, or was kept as, while the keyring answered.
    std::map<QString, QString> known_;
    bool moved_ = false;
    bool told_default_used_ = false;
    bool told_kept_in_file_ = false;
};

}  // namespace tessmark
