#include "programming/editor_choice.h"
#include "shell/main_window.h"
#include "widgets/controls.h"

namespace tessmark {

void MDIFrm1::mnuSetCurOptions_Click() {
    if (download_in_progress) {
        return;
    }
    using programming::OptionEditor;
    std::optional<OptionEditor> editor;
    // The port is free again before the editor opens and wants it.
    handlers_.run("mnuSetCurOptions_Click", PortUse::RefuseWhenBusy, [&] {
        const BusyPointer busy;
        editor = programming::choose_option_editor(session_);
    });
    if (!editor) {
        return;
    }
    // First, because an editor that gives up while it loads enables the command again.
    set_command_enabled(MenuCommand::SetValidatorOptions, false);
    try {
        *editor == OptionEditor::DeviceSettings ? show_device_settings() : show_validator_options();
    } catch (...) {
        set_command_enabled(MenuCommand::SetValidatorOptions, true);
        throw;
    }
}

void MDIFrm1::show_validator_options() {
    set_command_enabled(MenuCommand::SetValidatorOptions, true);
}

void MDIFrm1::show_device_settings() {
    set_command_enabled(MenuCommand::SetValidatorOptions, true);
}

}  // namespace tessmark
