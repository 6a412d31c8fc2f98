#include "services/keyring.h"

#include <array>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

#include "services/product.h"
#include "services/texts.h"

namespace tessmark {
namespace {

using Outcome = KeyringAnswer::Outcome;

constexpr const char* kSecretService = "org.freedesktop.secrets";
constexpr std::array<const char*, 3> kKeyringServices{kSecretService, "org.kde.kwalletd5",
                                                      "org.kde.kwalletd6"};
/// Asking the bus about the keyring needs no prompt, so it gets a short deadline.
constexpr int kBusQueryMs = 2000;

/// Whether the session names a bus at all. An empty address, or the one that turns the bus off, is
/// a desktop without one and so without a keyring; an unset one leaves the bus library to find it.
bool bus_named() {
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").trimmed();
    return !address.isEmpty() && !address.startsWith("disabled:");
}

/// Whether the session bus has a keyring running or one that it would start.
bool keyring_on_bus() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (daemon == nullptr) {
        return false;
    }
    const QStringList startable = daemon->activatableServiceNames();
    for (const char* service : kKeyringServices) {
        if (daemon->isServiceRegistered(service) || startable.contains(service)) {
            return true;
        }
    }
    return false;
}

/// Whether the Secret Service holds the product's key `name` in a locked collection. Such a key
/// reads as if there were none once its unlock prompt was dismissed, while a key that is nowhere
/// reads so without a prompt.
bool held_locked(const QString& name) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kSecretService)) {
        return false;
    }
    using Attributes = QMap<QString, QString>;
    qDBusRegisterMetaType<Attributes>();
    QDBusMessage search =
        QDBusMessage::createMethodCall(kSecretService, "/org/freedesktop/secrets",
                                       "org.freedesktop.Secret.Service", "SearchItems");
    // The attributes under which the keychain library files a key.
    search << QVariant::fromValue(Attributes{{"user", name}, {"server", kProductName}});
    const QDBusMessage reply = bus.call(search, QDBus::BlockWithGui, kBusQueryMs);
    constexpr int kLocked = 1;  // The reply lists the unlocked items, then the locked ones.
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() > kLocked &&
           !qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(kLocked)).isEmpty();
}

/// Whether the Secret Service's default collection, where new keys go, is locked. The service
/// gives its reasons in English only, so its own flag tells a locked one in every language.
bool default_collection_locked() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kSecretService)) {
        return false;
    }
    QDBusMessage alias = QDBusMessage::createMethodCall(
        kSecretService, "/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "ReadAlias");
    alias << QString("default");
    const QDBusMessage collection = bus.call(alias, QDBus::Block, kBusQueryMs);
    if (collection.type() != QDBusMessage::ReplyMessage || collection.arguments().isEmpty()) {
        return false;
    }
    const QString path = qdbus_cast<QDBusObjectPath>(collection.arguments().front()).path();
    if (path.isEmpty() || path == "/") {
        return false;  // There is no default collection yet.
    }
    QDBusMessage get = QDBusMessage::createMethodCall(kSecretService, path,
                                                      "org.freedesktop.DBus.Properties", "Get");
    get << QString("org.freedesktop.Secret.Collection") << QString("Locked");
    const QDBusMessage locked = bus.call(get, QDBus::Block, kBusQueryMs);
    return locked.type() == QDBusMessage::ReplyMessage && !locked.arguments().isEmpty() &&
           qdbus_cast<QDBusVariant>(locked.arguments().front()).variant().toBool();
}

/// Runs a job until the keyring, or the user at its prompt, has answered.
KeyringAnswer run(QKeychain::Job& job, const QString& name) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.setKey(name);
    job.start();
    loop.exec();
    switch (job.error()) {
    case QKeychain::NoError:
        return {.outcome = Outcome::Done};
    case QKeychain::EntryNotFound:
        if (held_locked(name)) {
            return {.outcome = Outcome::Refused, .reason = GetString(Text::KeyringLocked)};
        }
        return {.outcome = Outcome::Missing};
    case QKeychain::NoBackendAvailable:
        return {.outcome = Outcome::Absent};
    default:
        // A bus that cannot be reached is reported like any other failure.
        if (!keyring_on_bus()) {
            return {.outcome = Outcome::Absent};
        }
        if (default_collection_locked()) {
            return {.outcome = Outcome::Refused, .reason = GetString(Text::KeyringLocked)};
        }
        return {.outcome = Outcome::Refused, .reason = job.errorString()};
    }
}

class DesktopKeyring : public Keyring {
public:
    KeyringAnswer read(const QString& name) override {
        if (!bus_named()) {
            return {.outcome = Outcome::Absent};
        }
        QKeychain::ReadPasswordJob job(kProductName);
        KeyringAnswer answer = run(job, name);
        answer.value = job.textData();
        return answer;
    }

    KeyringAnswer write(const QString& name, const QString& value) override {
        if (!bus_named()) {
            return {.outcome = Outcome::Absent};
        }
        QKeychain::WritePasswordJob job(kProductName);
        job.setTextData(value);
        KeyringAnswer written = run(job, name);
        if (written.outcome != Outcome::Done) {
            return written;
        }
        // Some back ends report success without a service behind them.
        KeyringAnswer back = read(name);
        if (back.outcome == Outcome::Refused) {
            return back;
        }
        return {.outcome = back.outcome == Outcome::Done && back.value == value ? Outcome::Done
                                                                                : Outcome::Absent};
    }
};

}  // namespace

std::unique_ptr<Keyring> desktop_keyring() {
    return std::make_unique<DesktopKeyring>();
}

}  // namespace tessmark
