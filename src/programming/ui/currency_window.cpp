#include "programming/ui/currency_window.h"

#include <QPushButton>

#include "programming/ui/channel_list.h"
#include "programming/ui/custom_dataset_window.h"
#include "programming/ui/file_facts.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::programming {
namespace {

/// Out of the middle, where it would hide an open firmware window.
constexpr QPoint kPosition(16, 16);

}  // namespace

frmCurrDown::frmCurrDown(Session& session, Workspace& workspace, OpenedFile file,
                         std::size_t section)
    : ProgrammingWindow(session, workspace, "frmCurrDown"), form_(this), file_(std::move(file)) {
    SetLoadFile(file_.directory.entries.at(section), {});
    set_preferred_position(kPosition);
    set_default_buttons(form_.bttnProgram, form_.bttnClose);
    form_.bttnProgram->setFocus();
    on_click(form_.bttnChannels, [this] { bttnChannels_Click(); });
    on_device_click(form_.bttnProgram, [this] { bttnProgram_Click(); });
    on_click(form_.bttnClose, [this] { unload(); });
}

void frmCurrDown::SetLoadFile(DirectoryEntry dataset, const QString& remark) {
    form_.facts->show_entry(file_.directory.path, dataset, remark);
    show_channels(form_.lvChannels, *dataset.file->Dataset());
    form_.bttnChannels->setEnabled(CustomDataset::can_be_made_from(dataset));
    file_.directory.entries = {std::move(dataset)};
    show_ready(*form_.progress, file_.directory);
}

void frmCurrDown::bttnChannels_Click() {
    frmDownSet editor(session_, workspace(), file_.directory.entries.front());
    editor.run_modal();
    if (editor.result()) {
        SetLoadFile(*editor.result(), GetString(Text::ChannelsWereChanged));
        workspace().set_status({});
    }
}

void frmCurrDown::bttnProgram_Click() {
    const DisabledControls disabled({form_.bttnProgram, form_.bttnChannels});
    workspace().set_status({});
    const Outcome outcome = program({{file_.directory, 0}}, *form_.progress);
    workspace().set_status(outcome.text.section('\n', 0, 0));
    announce(outcome);
}

void frmCurrDown::Form_Unload() {
    file_.ExtractedTempFile.reset();
    workspace().set_status({});
    workspace().currency_download_open = false;
    workspace().enable_all_options();
}

}  // namespace tessmark::programming
