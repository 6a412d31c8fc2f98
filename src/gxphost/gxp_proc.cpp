#include "gxphost/gxp_proc.h"

#include "services/texts.h"
#include "services/waits.h"

namespace tessmark {
namespace {

using gxp::Reply;

constexpr std::uint32_t kReplyTimeoutMs = 1000;
constexpr std::uint8_t kRetryLevel = 3;
constexpr int kHalfSize = 4;

constexpr std::array<std::pair<Reply, Text>, 10> kReplyTexts{{
    {Reply::Ok, Text::ReplyOk},
    {Reply::CommandNotKnown, Text::SlaveReplyCommandUnknown},
    {Reply::WrongParameterCount, Text::SlaveReplyWrongParameters},
    {Reply::ParameterOutOfRange, Text::SlaveReplyParametersOutOfRange},
    {Reply::CannotProcess, Text::SlaveReplyCannotProcess},
    {Reply::SoftwareError, Text::SlaveReplySoftwareError},
    {Reply::ChecksumError, Text::SlaveReplyChecksumError},
    {Reply::Fail, Text::SlaveReplyFail},
    {Reply::HeaderFail, Text::SlaveReplyHeaderFail},
    {Reply::KeyNotSet, Text::SlaveReplyKeyNotSet},
}};

constexpr std::array<std::pair<EGXPStatus, const char*>, 4> kStatusTexts{{
    {EGXP_PORT_ALREADY_OPEN, "PORT ALREADY OPEN"},
    {EGXP_PORT_ERROR, "PORT_ERROR"},
    {EGXP_PACKET_ERROR, "GXP PACKET ERROR"},
    {EGXP_TIMED_OUT, "COMMAND TIME-OUT"},
}};

/// `bytes`, followed by a 64-bit number with its least significant byte first.
Bytes with_number(Bytes bytes, EGXPHalves number) {
    append_number(bytes, kHalfSize, ByteOrder::Little, number.low);
    append_number(bytes, kHalfSize, ByteOrder::Little, number.high);
    return bytes;
}

}  // namespace

QString GXPProc::reply_text(std::uint8_t reply) {
    for (const auto& [code, text] : kReplyTexts) {
        if (reply == code) {
            return GetString(text);
        }
    }
    return GetString(Text::UnknownGenericResponse).arg(hex_text(reply));
}

QString GXPProc::status_text(int status) {
    for (const auto& [code, text] : kStatusTexts) {
        if (status == code) {
            return text;
        }
    }
    return {};
}

PortGuard GXPProc::open_port(int port, std::uint8_t address, Entry entry) {
    fixed_key_ = FixedKey::load(environment_.secrets());
    record_.port = narrow<std::uint8_t>(port);
    record_.address = address;
    record_.baud = gxp::kDefaultBaud;
    record_.timeout_ms = kReplyTimeoutMs;
    record_.retry_level = kRetryLevel;

    const auto& open = entry == Entry::Usb ? library_.OpenGXPComPortUSB : library_.OpenGXPComPort;
    const auto& close =
        entry == Entry::Usb ? library_.CloseGXPComPortUSB : library_.CloseGXPComPort;
    if (open(&record_) == 0) {
        return {};
    }
    return PortGuard([&close] { close(); });
}

GxpReply GXPProc::send_quietly(const QString& name, ByteView request, Encryption encryption) {
    if (request.empty() || request.length() > gxp::kMaxDataLength) {
        throw RuntimeError(ErrorNumber::InvalidCall);
    }
    command_name = last_name_ = name;
    EGXPNamedCommand named{};
    to_latin1(name).copy(named.name, sizeof named.name - 1);

    record_.fixed_key = {.low = fixed_key_.low, .high = fixed_key_.high};
    record_.negotiated_key = negotiated_key_;
    record_.encrypt = encryption == Encryption::On ? 1 : 0;
    record_.command_length = static_cast<std::uint8_t>(request.size());
    std::copy(request.begin(), request.end(), record_.command);
    keep_alive([&] { library_.GXPSendCommand(&record_, &named); });

    if (record_.response_status != EGXP_REPLY_RECEIVED) {
        return {};
    }
    return GxpReply(ByteView(record_.response, record_.response_length));
}

GxpReply GXPProc::send_named_command(const QString& name, ByteView request, Encryption encryption,
                                     int data_length) {
    if (encryption == Encryption::On && negotiated_key_.low == 0 && negotiated_key_.high == 0) {
        environment_.prompts().warn(GetString(Text::HostHasNoKey));
        return {};
    }
    GxpReply reply = send_quietly(name, request, encryption);
    return reported(name, record_.response_status, std::move(reply), data_length);
}

GxpReply GXPProc::reported(const QString& name, int status, GxpReply reply, int data_length) {
    if (status != EGXP_REPLY_RECEIVED) {
        report_link_error(name, status);
    } else if (!reply.ok()) {
        environment_.prompts().warn(GetString(Text::NonOkResponseTo).arg(name) + "\r\n" +
                                    reply_text(reply.code()));
    } else if (!reply.ok_with(data_length)) {
        report_unusable_reply();
        return {};
    }
    return reply;
}

void GXPProc::report_unusable_reply() {
    report_link_error(last_name_, EGXP_PACKET_ERROR);
}

void GXPProc::report_link_error(const QString& name, int status) {
    environment_.prompts().warn(GetString(Text::GxpErrorTo).arg(name, status_text(status)));
}

bool GXPProc::negotiate_key(bool report) {
    negotiated_key_ = {};
    EGXPKeyRecord keys{};
    if (library_.InitiateGXPHostKeys(&keys, &record_) == 0) {
        environment_.prompts().warn(GetString(Text::ErrorInitiatingHostKey));
        return false;
    }
    if (!exchange_keys(keys, report)) {
        return false;
    }
    if (library_.CreateGXPHostEncryptionKey(&keys) == 0) {
        environment_.prompts().warn(GetString(Text::ErrorCreatingHostKey));
        return false;
    }
    negotiated_key_ = keys.negotiated_key;
    return true;
}

bool GXPProc::exchange_keys(EGXPKeyRecord& keys, bool report) {
    const auto send_plain = [this, report](const char* name, ByteView request, int data_length) {
        if (report) {
            return send_named_command(name, request, Encryption::Off, data_length);
        }
        GxpReply reply = send_quietly(name, request, Encryption::Off);
        return reply.ok_with(data_length) ? reply : GxpReply();
    };
    const auto send = [&send_plain](const char* name, gxp::Command command, EGXPHalves number,
                                    int data_length) {
        return send_plain(name, with_number(gxp::request(command), number), data_length);
    };
    if (!send_plain("SYNC", gxp::request(gxp::Command::Sync), 0).ok() ||
        !send("GXP_SET_GENERATOR", gxp::Command::SetGenerator, keys.generator, 0).ok() ||
        !send("GXP_SET_MODULUS", gxp::Command::SetModulus, keys.modulus, 0).ok()) {
        return false;
    }
    const GxpReply reply = send("cmd_GXP_REQ_KEY_EXCHANGE", gxp::Command::RequestKeyExchange,
                                keys.host_inter_key, sizeof(EGXPHalves));
    if (reply.ok()) {
        keys.slave_inter_key = {.low = reply.data().le32(0), .high = reply.data().le32(kHalfSize)};
    }
    return reply.ok();
}

bool GXPProc::speaks_with(FixedKey key) {
    fixed_key_ = key;
    // A plain reply to an encrypted command is never taken for an OK, so a wrong key cannot pass.
    return negotiate_key(false) &&
           send_quietly("SYNC", gxp::request(gxp::Command::Sync), Encryption::On).ok();
}

GXPProc::KeyChange GXPProc::set_device_fixed_key(FixedKey key) {
    constexpr const char* kName = "SET_GXP_USER_KEY";
    const Bytes request =
        with_number(gxp::request(gxp::EncryptedFunction::FixedKey, {gxp::kSetFixedKey}),
                    {.low = key.low, .high = key.high});
    if (!negotiate_key()) {
        return KeyChange::Refused;
    }
    const FixedKey old_key = fixed_key_;
    GxpReply reply = send_quietly(kName, request, Encryption::On);
    const int status = record_.response_status;
    const bool lost = status == EGXP_TIMED_OUT || status == EGXP_PACKET_ERROR;
    // A validator that took the new key at an earlier try, whose answer was lost, refuses the old.
    const bool old_key_refused = reply.is(gxp::Reply::KeyNotSet);
    KeyChange outcome = KeyChange::Changed;
    if (!lost && !old_key_refused) {
        if (!reported(kName, status, std::move(reply), 0).ok()) {
            return KeyChange::Refused;
        }
    } else if (speaks_with(key)) {
        outcome = KeyChange::FoundNew;
    } else if (speaks_with(old_key)) {
        return KeyChange::FoundOld;
    } else if (old_key_refused) {
        reported(kName, status, std::move(reply), 0);
        return KeyChange::Refused;
    } else {
        return KeyChange::FoundNeither;
    }
    fixed_key_ = key;
    key.save(environment_.secrets());
    send_named_command("RESET", gxp::request(gxp::Command::Reset), Encryption::Off);
    return outcome;
}

}  // namespace tessmark
