#include "notecheck/check_state.h"

namespace tessmark::notecheck {

void CheckState::show_command(const QString& text) {
    command_panel = text;
    changed();
    log.write(text);
}

void CheckState::show_reply(const QString& text) {
    reply_panel = text;
    changed();
    log.write(text);
}

void CheckState::show_device(const QString& firmware_text, const QString& dataset_code) {
    device_panel = spaced_device_text(firmware_text).value_or(device_panel);
    dataset_panel = dataset_code;
    changed();
}

void CheckState::show_channels(const UnitSetup& setup, LinkKind kind) {
    channels = Channels(setup, kind);
    changed();
    for (const QString& line : channel_log_lines(setup)) {
        log.write(line);
    }
}

}  // namespace tessmark::notecheck
