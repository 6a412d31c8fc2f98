#include "notecheck/note_check.h"

#include "base/scope_exit.h"
#include "gxphost/port_list.h"

namespace tessmark::notecheck {

NoteCheck::NoteCheck(Session& session)
    : session_(session),
      port_(session.ComPort),
      plain_(session, state),
      encrypted_(session, state) {}

bool NoteCheck::has_valid_port() const {
    return COM_ENUM::port_exists(port_);
}

void NoteCheck::start() {
    using Start = EncryptedPoller::Start;
    state.can_start = state.can_stop = false;
    end_hold();
    state.changed();
    // A port is opened exclusively, so one left open by the last start would stand in the way.
    close_ports();
    session_.commands().set_retry_parameters({.timeout_seconds = 1, .retries = 1});

    // Stop leads back to Start-up from whatever happens from here on, a failure included.
    const ScopeExit offer_stop([this] { state.can_stop = uses_port_; });
    uses_port_ = true;
    poller_ = &encrypted_;
    const Start outcome = encrypted_.start(port_);
    if (outcome == Start::UsePlainLink) {
        encrypted_.stop();
        poller_ = &plain_;
    }
    if (outcome == Start::NoPort ||
        (outcome == Start::UsePlainLink && (state.abandoned() || !plain_.start()))) {
        stop();
    }
}

void NoteCheck::stop() {
    close_ports();
    end_hold();
    state.channels.empty_escrow();
    state.channels.enabled.set();
    state.can_start = true;
    state.can_stop = false;
}

void NoteCheck::close_ports() {
    plain_.stop();
    encrypted_.stop();
    uses_port_ = false;
}

void NoteCheck::toggle_channel(int number) {
    const ChannelMask mask = state.channels.toggled(number);
    if (poller_->set_inhibits(mask)) {
        state.channels.enabled = mask;
        state.channels.leave_escrow(number);
    }
}

void NoteCheck::end_hold() {
    state.HoldingNote = state.offers_decision = false;
}

void NoteCheck::reject() {
    if (state.offers_decision) {
        poller_->reject();
        end_hold();
    }
}

void NoteCheck::end_escrow_mode() {
    end_hold();
    state.can_start = true;
}

}  // namespace tessmark::notecheck
