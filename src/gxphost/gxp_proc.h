#pragma once

#include <QString>

#include "gxphost/fixed_key.h"
#include "gxphost/gxp_reply.h"
#include "gxphost/port_guard.h"
#include "services/environment.h"
#include "standins/prvgxpproc/prvgxpproc_binding.h"

namespace tessmark {

enum class Encryption { Off, On };

/// The encrypted link: named commands, the key exchange and the fixed key. It has a port of its
/// own, so the plain port must be closed first. Every failure is reported here, once. Every send
/// lets window events run, so the running handler must hold the port lease.
class GXPProc {
public:
    /// Which of the library's two pairs of entry points opens and closes the port.
    enum class Entry { Usb, Serial };

    explicit GXPProc(Environment& environment) : environment_(environment) {}

    /// Loads the stored fixed key and opens the port. The caller reports a failure.
    PortGuard open_port(int port, std::uint8_t address, Entry entry = Entry::Usb);

    /// The reply is `ok()` exactly when nothing had to be reported. An OK reply with fewer than
    /// `data_length` bytes after its code counts as a packet error.
    GxpReply send_named_command(const QString& name, ByteView request, Encryption encryption,
                                int data_length = 0);
    /// The same without any message.
    GxpReply send_quietly(const QString& name, ByteView request, Encryption encryption);
    /// Reports that the reply to the last command, though OK, cannot be used.
    void report_unusable_reply();

    /// Agrees on the key of all later encrypted commands. After a failure there is none. Without
    /// `report`, only a failure of the library itself is shown.
    bool negotiate_key(bool report = true);

    /// What the validator holds after a change of its fixed key.
    enum class KeyChange {
        Refused,       ///< Reported; the stored key stays.
        Changed,       ///< It confirmed the new key, which is now the stored one.
        FoundNew,      ///< Unconfirmed, but it speaks with the new key, now the stored one.
        FoundOld,      ///< Unconfirmed, and it still speaks with the old key, which stays.
        FoundNeither,  ///< Its answer was lost, and it speaks with neither. The stored key stays.
    };

    /// Gives the validator a new fixed key and resets it. From the moment that it is known to hold
    /// the key, that is the stored one, also when the reset then fails. When its answer is lost, or
    /// it refuses the stored key, both keys are tried before anything is stored.
    KeyChange set_device_fixed_key(FixedKey key);

    static QString reply_text(std::uint8_t reply);
    static QString status_text(int status);

    /// The name of the last command, for a window to show and empty.
    QString command_name;

private:
    bool exchange_keys(EGXPKeyRecord& keys, bool report);
    /// Whether the validator takes an encrypted command under that fixed key, which it then keeps.
    bool speaks_with(FixedKey key);
    void report_link_error(const QString& name, int status);
    /// Reports what an exchange with that status and reply brought, as `send_named_command` does.
    GxpReply reported(const QString& name, int status, GxpReply reply, int data_length);

    Environment& environment_;
    PrvGxpProcBinding library_;
    EGXPCommandRecord record_{};
    FixedKey fixed_key_;
    EGXPHalves negotiated_key_{};
    QString last_name_;
};

}  // namespace tessmark
