#include "services/secrets.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonDocument>
#include <qt6keychain/keychain.h>

#include "base/runtime_error.h"
#include "services/files.h"
#include "services/product.h"

namespace tessmark {
namespace {

bool run(QKeychain::Job& job, SecretKey key) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.setKey(key.name);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

std::optional<QString> read_keyring(SecretKey key) {
    QKeychain::ReadPasswordJob job(kProductName);
    return run(job, key) ? std::optional(job.textData()) : std::nullopt;
}

bool write_keyring(SecretKey key, const QString& value) {
    QKeychain::WritePasswordJob job(kProductName);
    job.setTextData(value);
    // Some keyring back ends report success without a service behind them.
    return run(job, key) && read_keyring(key) == value;
}

}  // namespace

QString Secrets::text(SecretKey key) const {
    // The file holds a key only when the keyring refused its latest value, so the file wins.
    const QJsonValue in_file = read_stored_file().value(key.name);
    if (in_file.isString()) {
        return in_file.toString();
    }
    return (use_keyring_ ? read_keyring(key) : std::nullopt).value_or(key.fallback);
}

void Secrets::set_text(SecretKey key, const QString& value) {
    const bool in_keyring = use_keyring_ && write_keyring(key, value);
    QJsonObject values = read_stored_file();
    if (!in_keyring) {
        values.insert(key.name, value);
        write_stored_file(values);
    } else if (values.contains(key.name)) {
        values.remove(key.name);
        write_stored_file(values);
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
