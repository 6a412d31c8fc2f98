#include "notecheck/plain_poller.h"

#include <algorithm>

#include "gxphost/device_operations.h"
#include "services/texts.h"

namespace tessmark::notecheck {
namespace {

using gxp::Command;
using gxp::Event;

constexpr std::chrono::seconds kLongestReset(10);

/// The bytes to show. A reply that begins with no generic code has only its status left.
Bytes shown_bytes(const GxpReply& reply) {
    return reply.status() > REPLY_TIMED_OUT ? Bytes{static_cast<std::uint8_t>(reply.status())}
                                            : reply.bytes().to_bytes();
}

bool reports_reset(const GxpReply& reply) {
    const Bytes bytes = shown_bytes(reply);
    return std::find(bytes.begin(), bytes.end(), Event::SlaveReset) != bytes.end();
}

Text setup_failure(const GxpReply& reply) {
    switch (reply.status()) {
    case REPLY_PORT_NOT_OPEN:
        return Text::CommPortIsNotOpen;
    case REPLY_TIMED_OUT:
        return Text::CommsTimeoutExiting;
    default:
        return Text::LogReplyError;
    }
}

}  // namespace

PlainPoller::PlainPoller(Session& session, CheckState& state)
    : session_(session), commands_(session.commands()), state_(state) {}

bool PlainPoller::start() {
    state_.link = LinkKind::Plain;
    if (!open_port() || !synchronise() || !wait_for_end_of_reset()) {
        return false;
    }
    const QString dataset_code = GetDataset(session_);
    state_.show_device(Global::GetDeviceTypeText(session_), dataset_code);
    if (state_.abandoned() || !open_port() || !read_channels()) {
        return false;
    }
    polling_ = true;
    send_inhibits(state_.channels.enabled);
    ShowReply(send(Text::LogCommandEnable, Command::Enable), state_.reply_panel);
    enable_barcodes();
    return true;
}

bool PlainPoller::open_port() {
    port_ = session_.open_port();
    state_.command_panel = GetString(port_ ? Text::PortOpen : Text::ErrorOpeningPort);
    state_.changed();
    return static_cast<bool>(port_);
}

bool PlainPoller::synchronise() {
    state_.flash(Side::Master);
    commands_.set_baud();
    const GxpReply reply = send(Text::LogCommandSync, Command::Sync);
    state_.flash(Side::Slave);
    if (reply.status() != REPLY_RECEIVED) {
        state_.show_reply(numbered(Text::SyncAbortError, reply.status()));
        return false;
    }
    commands_.send_command(Command::EnableProtocolVersionEvents);
    return true;
}

bool PlainPoller::wait_for_end_of_reset() {
    const WaitDeadline deadline(kLongestReset);
    while (!deadline.has_expired()) {
        state_.flash(Side::Master);
        const GxpReply reply = send(Text::LogCommandPoll, Command::Poll);
        state_.flash(Side::Slave);
        ShowReply(reply, state_.reply_panel);
        if (wait_until(state_.abandoned, kPollInterval)) {
            return false;
        }
        if (!reports_reset(reply)) {
            return true;
        }
    }
    state_.show_reply(GetString(Text::ValidatorKeepsResetting));
    return false;
}

bool PlainPoller::read_channels() {
    const GxpReply reply = send(Text::LogCommandSetupRequest, Command::SetupRequest);
    const auto setup = usable_setup(reply);
    if (!setup) {
        state_.show_reply(GetString(setup_failure(reply)));
        return false;
    }
    state_.show_reply(GetString(Text::LogReplyOk));
    state_.log.write(state_.device_panel);
    state_.log.write(state_.dataset_panel);
    state_.show_channels(*setup, LinkKind::Plain);
    return true;
}

void PlainPoller::enable_barcodes() {
    const auto config = commands_.get_barcode_config();
    if (config && config->front() != 0) {
        const bool enabled = commands_.set_barcode_inhibit(true, true).ok();
        const auto [readers, format, characters] = kBarcodeSetup;
        state_.reads_barcodes |=
            commands_.set_barcode_config(readers, format, characters).ok() && enabled;
    }
}

GxpReply PlainPoller::send(Text shown_as, Command command, const Bytes& parameters) {
    state_.show_command(GetString(shown_as));
    return commands_.send_command(command, parameters);
}

bool PlainPoller::send_inhibits(ChannelMask mask) {
    const GxpReply reply =
        send(Text::LogCommandSetInhibits, Command::SetInhibits, {low_byte(mask), high_byte(mask)});
    ShowReply(reply, state_.command_panel);
    return reply.ok();
}

void PlainPoller::tick() {
    const bool holding = state_.HoldingNote;
    state_.flash(Side::Master);
    state_.command_panel = GetString(holding ? Text::LogCommandHold : Text::LogCommandPoll);
    state_.changed();
    state_.log.write_if_present(state_.command_panel);

    const GxpReply reply = commands_.send_command(holding ? Command::Hold : Command::Poll);
    ShowReply(reply, state_.reply_panel);
    if (reply.ok()) {
        state_.flash(Side::Slave);
    }
    for (const PollEvent event : plain_events(reply.bytes())) {
        follow_event(event);
    }
}

std::optional<Milliseconds> PlainPoller::next_tick() const {
    return polling_ ? std::optional(kPollInterval) : std::nullopt;
}

bool PlainPoller::set_inhibits(ChannelMask mask) {
    ShowReply(mask.any() ? send(Text::LogCommandEnable, Command::Enable)
                         : commands_.send_command(Command::Disable),
              state_.reply_panel);
    if (send_inhibits(mask)) {
        return true;
    }
    // The last channel stays enabled after all, which is no use in a disabled validator.
    if (mask.none()) {
        commands_.send_command(Command::Enable);
    }
    return false;
}

void PlainPoller::reject() {
    ShowReply(commands_.send_command(Command::RejectNote), state_.reply_panel);
}

void PlainPoller::stop() {
    polling_ = false;
    port_.close();
}

void PlainPoller::ShowReply(const GxpReply& reply, QString& panel) {
    if (reply.status() == REPLY_PORT_NOT_OPEN) {
        panel = GetString(Text::PortClosed);
    } else if (reply.status() == REPLY_TIMED_OUT) {
        panel = GetString(Text::TimeoutCommsDisconnected);
        stop();
    } else {
        const Bytes bytes = shown_bytes(reply);
        panel = plain_reply_text(bytes);
        for (const std::uint8_t byte : bytes) {
            follow_reply_byte(byte);
        }
    }
    state_.changed();
    state_.log.write_if_present(panel);
}

void PlainPoller::follow_reply_byte(std::uint8_t byte) {
    if (byte == gxp::Reply::CannotProcess) {
        state_.HoldingNote = false;
    } else if (byte == Event::Rejected) {
        state_.HoldingNote = state_.offers_decision = false;
        state_.can_start = true;
    } else if (byte == Event::Stacked || byte == Event::FraudAttempt) {
        state_.channels.empty_escrow();
    }
}

void PlainPoller::follow_event(PollEvent event) {
    switch (event.code) {
    case Event::NoteRead:
        if (event.channel != 0) {
            hold_if_wanted();
            state_.channels.note_in_escrow(event.channel);
        }
        state_.barcode.clear();
        break;
    case Event::Credit:
        state_.channels.credit(event.channel);
        break;
    case Event::BarcodeValidated:
        hold_if_wanted();
        state_.barcode = commands_.get_barcode_data().value_or(BarcodeData()).text;
        break;
    case Event::SafeJam:
    case Event::Rejecting:
        state_.can_start = true;
        state_.channels.empty_escrow();
        break;
    default:
        break;
    }
}

void PlainPoller::hold_if_wanted() {
    if (state_.hold_escrow) {
        state_.HoldingNote = state_.offers_decision = true;
        state_.can_start = false;
    }
}

}  // namespace tessmark::notecheck
