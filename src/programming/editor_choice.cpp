#include "programming/editor_choice.h"

#include "gxphost/device_operations.h"
#include "gxphost/port_list.h"
#include "programming/target.h"
#include "services/texts.h"

namespace tessmark::programming {
namespace {

constexpr Preamble kPreamble{.retries = {{.timeout_seconds = 1, .retries = 2}},
                             .default_baud = true};

}  // namespace

std::optional<OptionEditor> choose_option_editor(Session& session) {
    if (!COM_ENUM::port_exists(session.ComPort)) {
        session.prompts().warn(GetString(Text::NoValidSerialPort));
        return std::nullopt;
    }
    const PortGuard port = begin_exchange(session, kPreamble);
    if (!port) {
        return std::nullopt;
    }
    GXPCommands& commands = session.commands();
    const auto text = commands.get_firmware_text();
    // Only a configuration-table device can demand the encrypted link, and its editor speaks it.
    if (text.code == gxp::Reply::KeyNotSet) {
        return OptionEditor::DeviceSettings;
    }
    if (!text) {
        session.prompts().fail(GetString(Text::NoResponseToFullFirmware));
        return std::nullopt;
    }
    if (has_configuration_table(*text, 0)) {
        return OptionEditor::DeviceSettings;
    }
    // A refusal means a unit without a code. Silence means nothing, and must not pick an editor.
    const auto unit_code = commands.get_unit_code();
    if (unit_code.code == 0) {
        session.prompts().fail(GetString(Text::NoResponseFromValidator));
        return std::nullopt;
    }
    return has_configuration_table(*text, unit_code.value_or(0))
               ? OptionEditor::DeviceSettings
               : OptionEditor::NoteValidatorOptions;
}

}  // namespace tessmark::programming
