#include "programming/ui/upload_window.h"

#include <QPushButton>
#include <QTreeWidget>

#include "programming/file_choice.h"
#include "programming/ui/channel_list.h"
#include "programming/ui/progress_panel.h"
#include "services/error_trap.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::programming {

using Mark = ProgressPanel::Mark;

frmUpload::frmUpload(Session& session, Workspace& workspace)
    : WorkWindow(session, workspace, "frmUpload"), session_(session), form_(this) {
    show_upload();
    set_default_buttons(form_.bttnUpload, form_.bttnClose);
    form_.bttnUpload->setFocus();
    on_device_click(form_.bttnUpload, [this] { bttnUpload_Click(); });
    on_click(form_.bttnSave, [this] { bttnSave_Click(); });
    on_click(form_.bttnClose, [this] { unload(); });
}

void frmUpload::show_upload() {
    const QString unknown = "–";
    const auto& validator = upload_.validator;
    form_.lblValidator->setText(validator ? validator->target.name() : unknown);
    form_.lblFirmware->setText(validator ? validator->firmware_text : unknown);
    form_.lblDataset->setText(upload_.file ? dataset_code_of(*upload_.file) : unknown);
    form_.bttnSave->setEnabled(upload_.file != nullptr);
    form_.lvChannels->clear();
    if (upload_.file) {
        show_channels(form_.lvChannels, *upload_.file->Dataset());
        form_.progress->show_end(Mark::Success, GetString(Text::UploadComplete));
    } else if (upload_.failure.isEmpty()) {
        form_.progress->show_end(Mark::Hint, GetString(Text::ReadyToUpload));
    } else {
        form_.progress->show_end(Mark::Failure, upload_.failure);
    }
}

void frmUpload::bttnUpload_Click() {
    const DisabledControls disabled({form_.bttnUpload});
    upload_ = {};
    show_upload();
    form_.progress->show_progress({GetString(Text::GettingValidatorData)});
    form_.progress->show_note(Mark::Hint, GetString(Text::DoNotUnplug));
    upload_ = upload_dataset(session_, [this](int block, int block_count) {
        form_.progress->show_progress({GetString(Text::UploadingTargetData), block, block_count});
        return !closing();
    });
    if (closing()) {
        return;
    }
    show_upload();
    if (upload_.file) {
        form_.bttnSave->setFocus();
        bttnSave_Click();
    } else {
        prompts().fail(upload_.failure);
    }
}

void frmUpload::bttnSave_Click() {
    const auto path =
        ask_where_to_save(session_, Text::SaveUploadedDataset, *upload_.file->Dataset());
    if (!path) {
        return;
    }
    try {
        write_file_atomically(*path, upload_.file->FileToDownload());
        form_.progress->show_end(Mark::Success, GetString(Text::UploadComplete) + '\n' + *path +
                                                    ' ' + GetString(Text::SavedOk));
    } catch (const RuntimeError& error) {
        refuse_file(prompts(), *path,
                    GetString(Text::ErrorWritingToFile) + '\n' + shown_error(error));
    }
}

void frmUpload::Form_Unload() {
    workspace().enable_all_options();
}

}  // namespace tessmark::programming
