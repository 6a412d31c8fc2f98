#include "services/secrets.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include "base/runtime_error.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark {

using Outcome = KeyringAnswer::Outcome;

Secrets::Secrets(QString file, std::unique_ptr<Keyring> keyring, Prompts* prompts)
    : file_(std::move(file)), keyring_(std::move(keyring)), prompts_(prompts) {}

Secrets::~Secrets() = default;

QString Secrets::text(SecretKey key) {
    move_file_into_keyring();
    const QJsonValue in_file = read_stored_file().value(key.name);
    if (in_file.isString()) {
        return in_file.toString();
    }
    if (keyring_open()) {
        const KeyringAnswer answer = keyring_->read(key.name);
        note(answer, Request::Read);
        if (answer.outcome == Outcome::Done) {
            return known_[key.name] = answer.value;
        }
        if (answer.outcome == Outcome::Missing) {
            return known_[key.name] = key.fallback;
        }
    }
    if (const auto found = known_.find(key.name); found != known_.end()) {
        return found->second;
    }
    if (state_ == KeyringState::ReadRefused) {
        tell_once(told_default_used_, with_refusal(GetString(Text::KeyringRefusedRead)));
    } else if (state_ == KeyringState::StoreRefused) {
        tell_once(told_default_used_,
                  with_refusal(GetString(Text::KeyringRefusedWriteDefaultKeys)));
    }
    return key.fallback;
}

void Secrets::set_text(SecretKey key, const QString& value) {
    move_file_into_keyring();
    QJsonObject values = read_stored_file();
    // The file's copy would win over the keyring's, so a key that the file holds stays there
    // until the whole file moves.
    if (!values.contains(key.name) && keep_in_keyring(key.name, value)) {
        return;
    }
    const bool first_in_file = !QFile::exists(file_);
    values.insert(key.name, value);
    write_stored_file(values);
    switch (state_) {
    case KeyringState::StoreRefused:
        tell_once(told_kept_in_file_,
                  with_refusal(GetString(Text::KeyringRefusedWrite).arg(file_)));
        break;
    case KeyringState::ReadRefused:
        tell_once(told_kept_in_file_,
                  with_refusal(GetString(Text::KeyringRefusedReadKeysInFile).arg(file_)));
        break;
    case KeyringState::Absent:
        if (first_in_file) {
            tell(GetString(Text::NoKeyringKeysInFile).arg(file_));
        }
        break;
    case KeyringState::Untried:
    case KeyringState::Working:
        break;
    }
}

bool Secrets::keyring_open() const {
    return keyring_ && (state_ == KeyringState::Untried || state_ == KeyringState::Working);
}

void Secrets::move_file_into_keyring() {
    if (moved_ || !keyring_) {
        return;
    }
    moved_ = true;
    const QJsonObject values = read_stored_file();
    if (values.isEmpty()) {
        return;
    }
    // A read meets the keyring's unlock prompt, where a write to a locked keyring may fail
    // without one.
    note(keyring_->read(values.keys().front()), Request::Read);
    const bool answered = keyring_open();
    for (auto value = values.begin(); value != values.end(); ++value) {
        if (value->isString() && !keep_in_keyring(value.key(), value->toString())) {
            break;
        }
    }
    if (keyring_open()) {
        // Should the file stay after all, its copies are the keyring's and still win.
        QFile::remove(file_);
    } else if (state_ == KeyringState::StoreRefused) {
        tell_once(told_kept_in_file_,
                  with_refusal(GetString(Text::KeyringRefusedWrite).arg(file_)));
    } else if (state_ == KeyringState::Absent && answered) {
        tell(GetString(Text::NoKeyringKeysInFile).arg(file_));
    }
}

bool Secrets::keep_in_keyring(const QString& name, const QString& value) {
    if (!keyring_open()) {
        return false;
    }
    const KeyringAnswer answer = keyring_->write(name, value);
    note(answer, Request::Store);
    if (answer.outcome != Outcome::Done) {
        return false;
    }
    known_[name] = value;
    return true;
}

void Secrets::note(const KeyringAnswer& answer, Request request) {
    switch (answer.outcome) {
    case Outcome::Done:
    case Outcome::Missing:
        state_ = KeyringState::Working;
        break;
    case Outcome::Refused:
        state_ = request == Request::Read ? KeyringState::ReadRefused : KeyringState::StoreRefused;
        refusal_ = answer.reason;
        break;
    case Outcome::Absent:
        state_ = KeyringState::Absent;
        break;
    }
}

QString Secrets::with_refusal(const QString& text) const {
    // The keyring's own words may be in another language, so they get a line of their own.
    return refusal_.isEmpty() ? text : text + "\r\n" + refusal_;
}

void Secrets::tell_once(bool& told, const QString& text) const {
    if (!told) {
        told = true;
        tell(text);
    }
}

void Secrets::tell(const QString& text) const {
    if (prompts_ != nullptr) {
        prompts_->warn(text);
    }
}

QJsonObject Secrets::read_stored_file() const {
    if (!Global::FileExists(file_)) {
        return {};
    }
    const auto document = QJsonDocument::fromJson(Global::Utf8ToText(read_file(file_)).toUtf8());
    if (!document.isObject()) {
        throw RuntimeError(ErrorNumber::TypeMismatch, file_.toStdString());
    }
    return document.object();
}

void Secrets::write_stored_file(const QJsonObject& values) const {
    QDir().mkpath(Global::FolderOfPath(file_));
    const std::string text = QJsonDocument(values).toJson().toStdString();
    write_file_atomically(file_, bytes_of(text), Readers::OwnerOnly);
}

}  // namespace tessmark
