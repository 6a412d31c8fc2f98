#include "options/settings/bezel.h"

#include "services/texts.h"
#include "services/waits.h"

namespace tessmark::zt {
namespace {

constexpr std::uint8_t kSteady = 0x00;
constexpr std::uint8_t kFlash = 0x80;
/// What the device needs to leave its diagnostics mode.
constexpr Milliseconds kSettleTime(300);

GxpReply send(Session& session, const Bytes& parameters) {
    return session.commands().send_command(gxp::Diagnostic::BezelColour, parameters);
}

}  // namespace

std::optional<BezelSetting> read_bezel(Session& session) {
    GXPCommands& commands = session.commands();
    const auto fail = [&](Text text) {
        session.prompts().fail(GetString(text));
        return std::nullopt;
    };
    if (!commands.sync()) {
        return fail(Text::CommunicationErrorWithValidator);
    }
    if (commands.get_model_name() != "ZR800") {
        return fail(Text::WrongTypeOrFirmware);
    }
    if (!commands.send_command(gxp::Diagnostic::Leave).ok()) {
        return fail(Text::CommunicationErrorWithValidator);
    }
    pause_for(kSettleTime);
    const auto stored = send(session, {gxp::kRead}).payload<std::array<std::uint8_t, 4>>();
    if (!stored) {
        return fail(Text::CommunicationErrorWithValidator);
    }
    const auto [mode, red, green, blue] = *stored;
    return BezelSetting{{red, green, blue}, mode == kFlash};
}

bool preview_bezel(Session& session, const BezelLevels& levels) {
    const auto [red, green, blue] = levels;
    return send(session, {gxp::kWrite, red, green, blue}).ok();
}

bool store_bezel(Session& session, const BezelSetting& setting) {
    const auto [red, green, blue] = setting.levels;
    const std::uint8_t mode = setting.flashes ? kFlash : kSteady;
    return send(session, {gxp::kSetBezelColour, red, green, blue, mode}).ok();
}

}  // namespace tessmark::zt
