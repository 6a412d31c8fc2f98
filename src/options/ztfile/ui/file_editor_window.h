#pragma once

#include "options/channeltree/ui/channel_editors.h"
#include "options/ztfile/ui/file_editor_form.h"
#include "widgets/work_window.h"

namespace tessmark {

/// Edits the ZT dataset file `ZTCurrPath` and saves resealed copies of it.
class frmZTOptions : public WorkWindow {
public:
    frmZTOptions(Environment& environment, Workspace& workspace);

private:
    void Form_Load() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;

    void bttnOpenFile_Click();
    void show_file();
    void txtPulse_Change(int index);
    void step_tab(int step);
    /// Writes the record back into the parts of the file. False after an error box.
    bool UpdateOptionChanges();
    void bttnSaveDataset_Click();

    Environment& environment_;
    zt::ZTSettingsRecord record_;
    bool loaded_ = false;
    bool DatasetChanged = false;
    zt::FileEditorForm form_;
    zt::ChannelEditors editors_;
};

}  // namespace tessmark
