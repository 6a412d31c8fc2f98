#pragma once

#include "notecheck/encrypted_poller.h"
#include "notecheck/plain_poller.h"

namespace tessmark::notecheck {

/// The live check of one validator. Its operations let window events run and must not overlap; the
/// caller holds the port lease during each, and in between for as long as `uses_port()`.
class NoteCheck {
public:
    /// The encrypted attempt keeps to the port that is current now.
    explicit NoteCheck(Session& session);

    bool has_valid_port() const;
    /// Tries the encrypted link first, and then the plain one if the validator leaves that open.
    void start();
    void stop();
    bool uses_port() const { return uses_port_; }

    void tick() { poller_->tick(); }
    std::optional<Milliseconds> next_tick() const { return poller_->next_tick(); }
    /// May be called at any time, also in the middle of an operation.
    void show_pending_command() { encrypted_.show_pending_command(); }

    void toggle_channel(int number);
    /// Lets go of a held note, which the validator takes at the next poll.
    void accept() { end_hold(); }
    void reject();
    /// The user no longer wants notes held.
    void end_escrow_mode();

    CheckState state;

private:
    void close_ports();
    void end_hold();

    Session& session_;
    int port_;
    PlainPoller plain_;
    EncryptedPoller encrypted_;
    Poller* poller_ = &plain_;
    bool uses_port_ = false;
};

}  // namespace tessmark::notecheck
