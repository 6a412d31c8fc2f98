#include "notecheck/encrypted_poller.h"

#include "base/unit_types.h"
#include "services/texts.h"

namespace tessmark::notecheck {
namespace {

using gxp::Command;
using gxp::Event;
using gxp::request;

constexpr std::uint8_t kProbeAddress = 0;
constexpr Milliseconds kHoldInterval(1000);
constexpr std::uint8_t kNotesAndTicketsEnabled = 0xFC;
constexpr std::uint8_t kInEscrow = 255;

bool has_barcode_reader(std::uint8_t sensor_type) {
    return sensor_type != unit_type::kStandard && sensor_type != unit_type::kSd;
}

}  // namespace

EncryptedPoller::EncryptedPoller(Session& session, CheckState& state)
    : link_(session.encrypted_link()), validator_(session.encrypted_validator()), state_(state) {}

EncryptedPoller::Start EncryptedPoller::start(int port) {
    link_.command_name.clear();
    port_ = link_.open_port(port, kProbeAddress);
    state_.command_panel = GetString(port_ ? Text::PortOpen : Text::ErrorOpeningPort);
    state_.changed();
    if (!port_) {
        return Start::NoPort;
    }
    if (!validator_.probe_encryption()) {
        return Start::Failed;
    }
    if (!validator_.record.EncryptionSupported || state_.abandoned() || !connect()) {
        return Start::UsePlainLink;
    }

    const GxpReply sensor = link_.send_named_command(
        "SENSOR TYPE", request(gxp::Function::UnitType), Encryption::On, 1);
    const auto options = sensor.ok() ? validator_.read_option_table() : std::nullopt;
    if (!options) {
        return Start::Failed;
    }
    if ((*options)[kLinkModeOption] != kLinkModeEncrypted) {
        return Start::UsePlainLink;
    }
    state_.link = LinkKind::Encrypted;
    show_progress("eGXP ENABLED");
    polling_ = (!has_barcode_reader(sensor[1]) || enable_barcodes()) && begin_polling();
    return polling_ ? Start::Polling : Start::Failed;
}

bool EncryptedPoller::connect() {
    show_progress("eGXP SUPPORTED");
    try {
        if (!validator_.connect()) {
            return false;
        }
    } catch (const RuntimeError&) {
        // A set-up reply with impossible channels.
        link_.report_unusable_reply();
        return false;
    }
    show_progress("RX INFO");
    state_.show_device(validator_.record.FirmwareText, validator_.record.DatasetText);
    return true;
}

bool EncryptedPoller::enable_barcodes() {
    const GxpReply config = link_.send_named_command(
        "GET_BAR_CODE_CFG", request(Command::GetBarcodeConfig), Encryption::Off, 1);
    if (!config.ok() || config[1] == 0) {
        return config.ok();
    }
    const auto set = [this](Command command, const Bytes& parameters) {
        return link_
            .send_named_command("SET_BAR_CODE_INHIBIT", request(command, parameters),
                                Encryption::Off)
            .ok();
    };
    const bool enabled = set(Command::SetBarcodeInhibit, {kNotesAndTicketsEnabled}) &&
                         set(Command::SetBarcodeConfig, ByteView(kBarcodeSetup).to_bytes());
    state_.reads_barcodes |= enabled;
    return enabled;
}

bool EncryptedPoller::begin_polling() {
    EGXPValidatorRecord& record = validator_.record;
    record.EncryptionOn = link_.negotiate_key();
    if (!record.EncryptionOn || !send_inhibits(ChannelMask().set())) {
        return false;
    }
    state_.show_channels(record.setup, LinkKind::Encrypted);
    return true;
}

bool EncryptedPoller::send_inhibits(ChannelMask mask) {
    EGXPValidatorRecord& record = validator_.record;
    record.EnableFlag = mask.any();
    record.InhibitLow = low_byte(mask);
    record.InhibitHigh = high_byte(mask);
    return validator_.set_inhibits_enable();
}

void EncryptedPoller::show_pending_command() {
    if (port_ && !link_.command_name.isEmpty() && link_.command_name != "POLL") {
        show_command();
    }
}

void EncryptedPoller::show_command() {
    state_.flash(Side::Master);
    state_.show_command("CMD>" + std::exchange(link_.command_name, {}));
}

void EncryptedPoller::show_progress(const QString& text) {
    state_.flash(Side::Master);
    state_.show_reply("RPLY<" + text);
}

void EncryptedPoller::ShowEventText(const QString& text) {
    state_.flash(Side::Slave);
    state_.show_reply("RPLY<" + text);
}

void EncryptedPoller::tick() {
    polling_ = state_.HoldingNote ? validator_.hold() : poll();
}

std::optional<Milliseconds> EncryptedPoller::next_tick() const {
    if (!polling_) {
        return std::nullopt;
    }
    return state_.HoldingNote ? kHoldInterval : kPollInterval;
}

bool EncryptedPoller::poll() {
    if (!validator_.poll()) {
        return false;
    }
    show_command();
    EGXPValidatorRecord& record = validator_.record;
    record.EscrowMarker = 0;
    if (record.PollBytes.size() == 1) {
        ShowEventText(GetString(Text::EncryptedEventReady));
    }
    for (const PollEvent event : encrypted_events(record.PollBytes)) {
        if (const QString text = encrypted_event_text(event, record.setup); !text.isEmpty()) {
            ShowEventText(text);
        }
        if (!follow_event(event)) {
            return false;
        }
    }
    if (state_.hold_escrow && record.EscrowMarker != 0) {
        state_.HoldingNote = state_.offers_decision = true;
        ShowEventText(GetString(Text::EncryptedEventHolding));
    }
    return true;
}

bool EncryptedPoller::follow_event(PollEvent event) {
    switch (event.code) {
    case Event::NoteRead:
        if (event.channel != 0) {
            validator_.record.EscrowMarker = kInEscrow;
            state_.channels.note_in_escrow(event.channel);
        }
        state_.barcode.clear();
        break;
    case Event::Credit:
        state_.channels.credit(event.channel);
        break;
    case Event::Rejected:
        // The event names no channel, and the escrow holds one note at most.
        state_.channels.empty_escrow();
        break;
    case Event::BarcodeValidated:
        validator_.record.EscrowMarker = kInEscrow;
        return read_barcode();
    default:
        break;
    }
    return true;
}

bool EncryptedPoller::read_barcode() {
    const GxpReply reply = link_.send_named_command(
        "GET BAR CODE DATA", request(Command::GetBarcodeData), Encryption::Off);
    state_.barcode = parse_barcode_data(reply).value_or(BarcodeData()).text;
    return reply.ok();
}

bool EncryptedPoller::set_inhibits(ChannelMask mask) {
    if (send_inhibits(mask)) {
        state_.flash(Side::Master);
        return true;
    }
    // The mask may have been taken although its reply was lost, or the command after it failed.
    // SYNC comes first, since after a lost reply the validator takes any other for a repetition.
    if (link_.send_quietly("SYNC", request(Command::Sync), Encryption::Off).answered()) {
        const ChannelMask shown = state_.channels.enabled;
        link_.send_quietly("SET INHIBITS",
                           request(Command::SetInhibits, {low_byte(shown), high_byte(shown)}),
                           Encryption::On);
    }
    return false;
}

void EncryptedPoller::reject() {
    validator_.reject();
}

void EncryptedPoller::stop() {
    polling_ = false;
    port_.close();
}

}  // namespace tessmark::notecheck
