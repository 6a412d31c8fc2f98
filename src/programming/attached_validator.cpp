#include "programming/attached_validator.h"

#include "gxphost/older_memory.h"
#include "gxphost/port_list.h"
#include "platform/serial_port.h"
#include "services/texts.h"

namespace tessmark::programming {
namespace {

constexpr RetryParameters kEnquiryRetries{.timeout_seconds = 1, .retries = 2};
constexpr RetryParameters kLookRetries{.timeout_seconds = 1, .retries = 1};

PortGuard open_port(Session& session, RetryParameters retries) {
    PortGuard port = session.open_port();
    session.commands().set_retry_parameters(retries);
    session.commands().set_baud();
    return port;
}

Enquiry failure(Text text) {
    return {.failure = GetString(text)};
}

/// False when the validator demands a key that could not be agreed on, which has been reported.
bool open_the_way(Session& session) {
    const PortGuard port = session.open_encrypted_port();
    GXPBNVModule& validator = session.encrypted_validator();
    if (!port || !validator.probe_encryption()) {
        return false;
    }
    const auto poll_says = [&](gxp::Reply code) {
        return session.encrypted_link()
            .send_quietly("POLL", gxp::request(gxp::Command::Poll), Encryption::Off)
            .is(code);
    };
    if (!validator.record.EncryptionSupported || !poll_says(gxp::Reply::KeyNotSet)) {
        return true;
    }
    // A validator with a software error may refuse to describe itself, yet needs its download.
    return validator.connect() || poll_says(gxp::Reply::SoftwareError);
}

/// 0 for a validator that has none; empty when it could not say.
std::optional<int> read_unit_code(GXPCommands& commands, const QString& firmware_text) {
    if (target_of_validator(firmware_text, 0).family == Family::Older) {
        using namespace older_memory;
        const auto block = read(commands, settings::kAddress + settings::kHeadType);
        return block ? std::optional<int>(block->front()) : std::nullopt;
    }
    const auto type = has_configuration_table(firmware_text, 0) ? commands.get_unit_type()
                                                                : commands.get_unit_code();
    const bool unable = type.code == 0 || type.code == gxp::Reply::SoftwareError;
    return unable ? std::nullopt : std::optional<int>(type.value_or(0));
}

Enquiry read_identity(GXPCommands& commands, bool software_error) {
    AttachedValidator validator{.software_error = software_error};
    const auto text = commands.get_firmware_text();
    validator.firmware_text = text.value_or(QString()).trimmed();
    const auto unit_code = read_unit_code(commands, validator.firmware_text);
    validator.target = target_of_validator(validator.firmware_text, unit_code.value_or(0));
    validator.serial_number = commands.get_serial_number();
    const GxpReply dataset = commands.send_command(gxp::Function::DatasetCode);
    if (!dataset.is(gxp::Reply::CommandNotKnown)) {
        validator.dataset_code = dataset.ok() ? dataset.text().remove(QChar::Null).trimmed() : "";
    }
    if (software_error) {
        // Only the unit code tells a ZR5 or ZR60 from its variants, which take other files.
        if (!unit_code && validator.target.family == Family::Newer) {
            validator.target = {};
        }
        return {validator};
    }
    if (!text || !unit_code || !dataset.answered()) {
        return failure(Text::ErrorGettingDeviceData);
    }
    return validator.target.family != Family::Unknown ? Enquiry{validator}
                                                      : failure(Text::UnknownValidatorType);
}

/// Empty when the encrypted link has to come first.
std::optional<Enquiry> enquire(Session& session, LinkProbe probe) {
    const PortGuard port = open_port(session, kEnquiryRetries);
    if (!port) {
        return Enquiry{.failure =
                           with_port_reason(GetString(Text::ErrorOpeningPort), session.ComPort)};
    }
    GXPCommands& commands = session.commands();
    if (!commands.sync()) {
        return failure(Text::NoValidatorFound);
    }
    const GxpReply state = commands.poll();
    if (probe == LinkProbe::Always || state.is(gxp::Reply::KeyNotSet)) {
        return std::nullopt;
    }
    const bool software_error = state.reports_software_error();
    return state.ok() || software_error ? read_identity(commands, software_error)
                                        : failure(Text::UploadNoResponseToPoll);
}

}  // namespace

Enquiry identify_validator(Session& session, LinkProbe probe) {
    if (!COM_ENUM::port_exists(session.ComPort)) {
        return failure(Text::NoValidSerialPort);
    }
    auto enquiry = enquire(session, probe);
    if (!enquiry && open_the_way(session)) {
        enquiry = enquire(session, LinkProbe::OnDemand);
    }
    return enquiry.value_or(
        Enquiry{.failure = GetString(Text::EncryptedLinkFailed), .may_recover = false});
}

bool port_is_ready(const Session& session) {
    return COM_ENUM::port_exists(session.ComPort) &&
           why_port_will_not_open(session.ComPort) == PortError::None;
}

Presence look_for_validator(Session& session) {
    const PortGuard port = port_is_ready(session) ? open_port(session, kLookRetries) : PortGuard();
    if (!port || !session.commands().sync()) {
        return {};
    }
    return {true, session.commands().get_serial_number()};
}

std::optional<std::uint32_t> identifying_serial_number(std::optional<std::uint32_t> serial_number) {
    return serial_number && !is_blank_serial_number(*serial_number) ? serial_number : std::nullopt;
}

}  // namespace tessmark::programming
