/*
 * Opens the editors for device and dataset options from their menu commands. Two commands show
 * their window directly, one asks for a dataset file first, and one lets choose_option_editor()
 * decide which of two windows fits.
 */
#include "options/note_validator/ui/mag_head_window.h"
#include "options/note_validator/ui/validator_options_window.h"
#include "options/settings/ui/bezel_window.h"
#include "options/settings/ui/settings_window.h"
#include "options/ztfile/ui/file_editor_window.h"
#include "programming/editor_choice.h"
#include "services/files.h"
#include "services/texts.h"
#include "shell/main_window.h"
#include "widgets/controls.h"

namespace tessmark {

void MDIFrm1::mnuMagHead_Click() {
    show_work_window<frmSetBD>();
}

void MDIFrm1::mnuSetCurOptions_Click() {
    // A running download makes the command do nothing, before the port is requested.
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
    // The value is still empty when the handler was refused the port or ended without a choice, so
    // no window opens and the command stays enabled.
    if (!editor) {
        return;
    }
    // First, because an editor that gives up while it loads enables the command again.
    set_command_enabled(MenuCommand::SetValidatorOptions, false);
    try {
        if (*editor == OptionEditor::DeviceSettings) {
            show_work_window<frmZTSettings>();
        } else {
            show_work_window<frmValOptions>();
        }
    } catch (...) {
        // Without this, an editor that failed to open would leave its command disabled. The error
        // still goes on to the caller.
        set_command_enabled(MenuCommand::SetValidatorOptions, true);
        throw;
    }
}

void MDIFrm1::mnuModifyZTDataset_Click() {
    const auto path = session_.prompts().choose_file_to_open(
        {.title = GetString(Text::OpenZtCompatibleFile),
         .filter = GetString(Text::ZtFileFilter) + " (*.zt1 *.ZT1)",
         .start = Global::FolderOfPath(session_.ZTCurrPath)});
    if (path) {
        // The window is given no path, so the session must hold the new one before it opens.
        // Cancelling the dialog leaves both session and setting unchanged.
        session_.ZTCurrPath = *path;
        session_.settings().set_text(setting::kZTCurrPath, *path);
        show_work_window<frmZTOptions>();
    }
}

void MDIFrm1::mnuZR800Bezel_Click() {
    show_window<frmBezel>();
}

}  // namespace tessmark
