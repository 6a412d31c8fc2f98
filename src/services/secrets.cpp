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
    // The file holds a key only when the keyring refused its latest value, so the file wins.
    const QJsonValue in_file = read_stored_file().value(key.name);
    if (in_file.isString()) {
        return in_file.toString();
    }
    if (keyring_open()) {
        const KeyringAnswer answer = keyring_->read(key.name);
        note(answer);
        if (answer.outcome == Outcome::Done) {
            return answer.value;
        }
    }
    if (state_ == KeyringState::Refused && !told_read_refused_) {
        told_read_refused_ = true;
        tell(with_refusal(GetString(Text::KeyringRefusedRead)));
    }
    return key.fallback;
}

void Secrets::set_text(SecretKey key, const QString& value) {
    move_file_into_keyring();
    QJsonObject values = read_stored_file();
    if (keep_in_keyring(key.name, value)) {
        if (values.contains(key.name)) {
            values.remove(key.name);
            write_stored_file(values);
        }
        return;
    }
    const bool first_in_file = !QFile::exists(file_);
    values.insert(key.name, value);
    write_stored_file(values);
    if (state_ == KeyringState::Refused && !told_write_refused_) {
        told_write_refused_ = true;
        tell(with_refusal(GetString(Text::KeyringRefusedWrite).arg(file_)));
    } else if (state_ == KeyringState::Absent && first_in_file) {
        tell(GetString(Text::NoKeyringKeysInFile).arg(file_));
    }
}

bool Secrets::keyring_open() const {
    return keyring_ && state_ != KeyringState::Refused && state_ != KeyringState::Absent;
}

void Secrets::move_file_into_keyring() {
    if (moved_ || !keyring_) {
        return;
    }
    moved_ = true;
    QJsonObject values = read_stored_file();
    if (values.isEmpty()) {
        return;
    }
    // A read meets the keyring's unlock prompt, where a write to a locked keyring may fail
    // without one.
    note(keyring_->read(values.keys().front()));
    const qsizetype held = values.size();
    for (const QString& name : values.keys()) {
        if (!values.value(name).isString() ||
            !keep_in_keyring(name, values.value(name).toString())) {
            break;
        }
        values.remove(name);
    }
    if (values.isEmpty()) {
        QFile::remove(file_);
    } else if (values.size() < held) {
        try {
            write_stored_file(values);
        } catch (const RuntimeError&) {
            // The keys that moved are in both places, and the file's copy still wins.
        }
    }
    if (state_ == KeyringState::Refused) {
        told_write_refused_ = true;
        tell(with_refusal(GetString(Text::KeyringRefusedWrite).arg(file_)));
    }
}

bool Secrets::keep_in_keyring(const QString& name, const QString& value) {
    if (!keyring_open()) {
        return false;
    }
    const KeyringAnswer answer = keyring_->write(name, value);
    note(answer);
    return answer.outcome == Outcome::Done;
}

void Secrets::note(const KeyringAnswer& answer) {
    switch (answer.outcome) {
    case Outcome::Done:
    case Outcome::Missing:
        state_ = KeyringState::Working;
        break;
    case Outcome::Refused:
        state_ = KeyringState::Refused;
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
