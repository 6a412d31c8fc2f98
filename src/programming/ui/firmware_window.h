#pragma once

#include "programming/file_choice.h"
#include "programming/ui/forms.h"
#include "programming/ui/programming_window.h"

namespace tessmark::programming {

/// Programs firmware of any family, and whole ZT files.
class frmDownload : public ProgrammingWindow {
public:
    frmDownload(Session& session, Workspace& workspace, OpenedFile file);

private:
    void InitialiseDownData(OpenedFile file);
    void show_chosen_entry();
    void bttnProgram_Click();
    void sending(std::size_t order, std::size_t entry) override;
    void Form_Unload() override;

    FirmwareForm form_;
    OpenedFile file_;
};

}  // namespace tessmark::programming
