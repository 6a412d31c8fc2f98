#pragma once

#include "programming/dataset_upload.h"
#include "programming/ui/forms.h"
#include "widgets/work_window.h"

namespace tessmark::programming {

/// Reads the dataset out of a ZR3 or ZR4 and saves it. Closing it ends an upload.
class frmUpload : public WorkWindow {
public:
    frmUpload(Session& session, Workspace& workspace);

private:
    void show_upload();
    void bttnUpload_Click();
    void bttnSave_Click();
    void Form_Unload() override;

    Session& session_;
    UploadForm form_;
    Upload upload_;
};

}  // namespace tessmark::programming
