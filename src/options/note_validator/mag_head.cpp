#include "options/note_validator/mag_head.h"

#include "gxphost/device_operations.h"
#include "options/note_validator/firmware.h"
#include "services/texts.h"

namespace tessmark::zr {
namespace {

constexpr Preamble kPreamble{.retries = {{.timeout_seconds = 1, .retries = 3}}};
constexpr int kModelLength = 3;

void report_refusal(Prompts& prompts, const GxpReply& reply, Text complaint) {
    if (reply.is(gxp::Reply::CommandNotKnown)) {
        prompts.warn(GetString(Text::NeedsZr4Firmware110));
    } else {
        prompts.fail(GetString(complaint));
    }
}

}  // namespace

bool require_older_validator(Session& session) {
    const QString model = Global::GetDeviceTypeText(session).left(kModelLength);
    if (family_of(model) == Family::Older) {
        return true;
    }
    session.prompts().fail(model.size() < kModelLength
                               ? GetString(Text::UnknownValidatorType)
                               : GetString(Text::MagHeadOnlyForZr3AndZr4) + ' ' +
                                     (model == "ZR6" ? "ZR60" : model) + ' ' +
                                     GetString(Text::NotSupported));
    return false;
}

HeadReading ReadBDType(Session& session) {
    PortGuard port = open_reported(session);
    if (!port) {
        return {};
    }
    port = begin_exchange(session, kPreamble);
    if (!port) {
        return {.refused = true};
    }
    const GxpReply reply =
        session.commands().send_command(gxp::Function::MagneticSensorType, {gxp::kRead});
    if (!reply.ok_with(1)) {
        report_refusal(session.prompts(), reply, Text::CommandError);
        return {.refused = true};
    }
    return {.type = static_cast<HeadType>(reply[1])};
}

bool SetBDType(Session& session, HeadType type) {
    const PortGuard port = begin_exchange(session, kPreamble);
    if (!port) {
        return false;
    }
    const GxpReply reply = session.commands().send_command(gxp::Function::MagneticSensorType,
                                                           {gxp::kWrite, gxp::byte_of(type)});
    if (!reply.ok()) {
        report_refusal(session.prompts(), reply, Text::SetBdTypeCommandError);
    }
    return true;
}

}  // namespace tessmark::zr
