#include "programming/editor_choice.h"

#include "gxphost/device_operations.h"
#include "gxphost/port_list.h"
#include "services/texts.h"

namespace tessmark {
namespace {

constexpr Preamble kPreamble{.retries = {{.timeout_seconds = 1, .retries = 2}},
                             .default_baud = true};

struct TableDevice {
    const char* prefix;
    std::optional<int> unit_code;  ///< Empty for any.
};

constexpr int kZR5TableUnit = 0x22;

constexpr std::array<TableDevice, 5> kTableDevices{{
    {"ZR0", std::nullopt},
    {"ZT0", std::nullopt},
    {"ZR5", kZR5TableUnit},
    {"ZR6", kZR5TableUnit},
    {"ZR6", unit_type::kZR60},
}};

}  // namespace

bool has_configuration_table(const QString& firmware_text, int unit_code) {
    return std::any_of(kTableDevices.begin(), kTableDevices.end(), [&](const TableDevice& device) {
        return firmware_text.startsWith(device.prefix) &&
               device.unit_code.value_or(unit_code) == unit_code;
    });
}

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

}  // namespace tessmark
