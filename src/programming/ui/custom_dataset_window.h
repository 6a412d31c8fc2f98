#pragma once

#include "programming/custom_dataset.h"
#include "programming/ui/forms.h"
#include "widgets/work_window.h"

namespace tessmark::programming {

/// Changes the channels of a copy of a dataset, to be programmed or saved. It is shown modally.
class frmDownSet : public WorkWindow {
public:
    frmDownSet(Environment& environment, Workspace& workspace, const DirectoryEntry& source);

    /// The resealed dataset, once the user has changed it and pressed OK.
    const std::optional<DirectoryEntry>& result() const { return result_; }

private:
    void Form_Load() override;
    void Form_Unload() override;
    int current_channel() const;
    void show_change(int current);
    void show_current_channel();
    void bttnSave_Click();
    void bttnOK_Click();

    Environment& environment_;
    CustomDatasetForm form_;
    CustomDataset custom_;
    bool changed_ = false;
    std::optional<DirectoryEntry> result_;
};

}  // namespace tessmark::programming
