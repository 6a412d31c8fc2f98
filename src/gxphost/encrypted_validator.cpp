#include "gxphost/encrypted_validator.h"

namespace tessmark {
namespace {

using gxp::Command;
using gxp::EncryptedFunction;
using gxp::request;

constexpr const char* kOptionTableCommand = "ZT_OPTION_TABLE";

}  // namespace

GxpReply GXPBNVModule::send(const QString& name, const Bytes& request, int data_length) {
    return link_.send_named_command(
        name, request, record.EncryptionOn ? Encryption::On : Encryption::Off, data_length);
}

bool GXPBNVModule::probe_encryption() {
    record.EncryptionOn = false;
    record.FirmwareText.clear();
    record.DatasetText.clear();
    if (!send("SYNC", request(Command::Sync)).ok()) {
        return false;
    }
    const Bytes probe = request(Command::SetGenerator, Bytes(sizeof(EGXPHalves)));
    record.EncryptionSupported = !link_.send_quietly("SET_GENERATOR", probe, Encryption::Off)
                                      .is(gxp::Reply::CommandNotKnown);
    return true;
}

bool GXPBNVModule::connect() {
    record.Connected = false;
    // Without a key, the first encrypted command is refused and ends the attempt.
    link_.negotiate_key();
    record.Connected = send("SYNC", request(Command::Sync)).ok() && read_setup() && read_identity();
    return record.Connected;
}

bool GXPBNVModule::read_setup() {
    const GxpReply reply = link_.send_named_command("SETUP_REQUEST_CMD",
                                                    request(Command::SetupRequest), Encryption::On);
    if (!reply.ok()) {
        return false;
    }
    const auto setup = parse_setup(reply.bytes());
    if (!setup) {
        link_.report_unusable_reply();
        return false;
    }
    record.setup = *setup;
    return true;
}

bool GXPBNVModule::read_identity() {
    const GxpReply serial =
        send("GET_SERIAL_NUMBER", request(Command::SerialNumber), sizeof record.SerialNumber);
    if (!serial.ok()) {
        return false;
    }
    record.SerialNumber = serial.data().be32(0);

    const auto read_text = [this](const char* name, EncryptedFunction function, QString& text) {
        const GxpReply reply = send(name, request(function));
        if (reply.ok()) {
            text = reply.text();
        }
        return reply.ok();
    };
    return read_text("FULL FIRMWARE", EncryptedFunction::FullFirmware, record.FirmwareText) &&
           read_text("DATASET_CODE", EncryptedFunction::DatasetCode, record.DatasetText);
}

bool GXPBNVModule::set_inhibits_enable() {
    const Bytes masks{record.InhibitLow, record.InhibitHigh};
    if (!send("SET INHIBITS", request(Command::SetInhibits, masks)).ok()) {
        return false;
    }
    return record.EnableFlag ? send("ENABLE", request(Command::Enable)).ok()
                             : send("DISABLE", request(Command::Disable)).ok();
}

bool GXPBNVModule::poll() {
    const GxpReply reply = send("POLL", request(Command::Poll));
    if (reply.ok()) {
        record.PollBytes = reply.bytes().to_bytes();
    }
    return reply.ok();
}

bool GXPBNVModule::hold() {
    return send("HOLD", request(Command::Hold)).ok();
}

bool GXPBNVModule::reject() {
    return send("REJECT NOTE", request(Command::RejectNote)).ok();
}

std::optional<OptionTable> GXPBNVModule::read_option_table() {
    const Bytes read = request(EncryptedFunction::OptionTable, {gxp::kRead});
    return link_
        .send_named_command(kOptionTableCommand, read, Encryption::On, gxp::kOptionTableSize)
        .payload<OptionTable>();
}

bool GXPBNVModule::write_option_byte(std::uint8_t value) {
    auto table = link_.negotiate_key() ? read_option_table() : std::nullopt;
    if (!table) {
        return false;
    }
    (*table)[kLinkModeOption] = value;
    Bytes write = request(EncryptedFunction::OptionTable, {gxp::kWrite});
    append(write, *table);
    return link_.send_named_command(kOptionTableCommand, write, Encryption::On).ok() &&
           link_.send_named_command("RESET", request(Command::Reset), Encryption::Off).ok();
}

}  // namespace tessmark
