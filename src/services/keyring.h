#pragma once

#include <memory>

#include <QString>

namespace tessmark {

/// What the desktop's keyring made of one request.
struct KeyringAnswer {
    enum class Outcome {
        Done,     ///< Read or kept.
        Missing,  ///< It holds no such key.
        Refused,  ///< It is there, but would not give or take the key.
        Absent,   ///< The desktop has no keyring.
    };
    Outcome outcome = Outcome::Absent;
    QString value;   ///< The key that was read.
    QString reason;  ///< Why it refused, in the keyring's own words where it gives any.
};

/// The desktop's store of secrets, seen one named key at a time. A request may wait for the user
/// to answer the keyring's own prompt, and lets window events run meanwhile.
class Keyring {
public:
    virtual ~Keyring() = default;

    virtual KeyringAnswer read(const QString& name) = 0;
    /// Done only when the keyring gives the value back as written.
    virtual KeyringAnswer write(const QString& name, const QString& value) = 0;
};

/// The Secret Service or wallet of the user's session, under the product's name.
std::unique_ptr<Keyring> desktop_keyring();

}  // namespace tessmark
