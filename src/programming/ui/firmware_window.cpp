#include "programming/ui/firmware_window.h"

#include <QPushButton>

#include "programming/ui/entry_chooser.h"
#include "programming/ui/file_facts.h"
#include "widgets/controls.h"

namespace tessmark::programming {

frmDownload::frmDownload(Session& session, Workspace& workspace, OpenedFile file)
    : ProgrammingWindow(session, workspace, "frmDownload"), form_(this) {
    InitialiseDownData(std::move(file));
    set_default_buttons(form_.bttnProgram, form_.bttnClose);
    form_.bttnProgram->setFocus();
    form_.chooser->chosen = [this] {
        handle("cmbInterface_Click", PortUse::None, [this] {
            show_chosen_entry();
            show_ready(*form_.progress, file_.directory);
        });
    };
    on_device_click(form_.bttnProgram, [this] { bttnProgram_Click(); });
    on_click(form_.bttnClose, [this] { unload(); });
}

void frmDownload::InitialiseDownData(OpenedFile file) {
    file_ = std::move(file);
    form_.chooser->offer(file_.directory);
    show_chosen_entry();
    show_ready(*form_.progress, file_.directory);
}

void frmDownload::show_chosen_entry() {
    const DirectoryEntry& entry = file_.directory.entries.at(form_.chooser->selected());
    form_.facts->show_entry(file_.directory.path, entry);
    form_.lblInterfaces->setVisible(entry.target.family == Family::Table);
}

void frmDownload::bttnProgram_Click() {
    const DisabledControls disabled({form_.bttnProgram, form_.chooser});
    announce(program({{file_.directory, form_.chooser->selected()}}, *form_.progress));
}

void frmDownload::sending(std::size_t /*order*/, std::size_t entry) {
    form_.chooser->select(entry);
    show_chosen_entry();
}

void frmDownload::Form_Unload() {
    file_.ExtractedTempFile.reset();
    workspace().firmware_download_open = false;
    workspace().enable_all_options();
}

}  // namespace tessmark::programming
