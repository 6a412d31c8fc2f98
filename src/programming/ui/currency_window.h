#pragma once

#include "programming/file_choice.h"
#include "programming/ui/forms.h"
#include "programming/ui/programming_window.h"

namespace tessmark::programming {

/// Programs a currency dataset of a ZR3, ZR4, ZR5 or ZR60.
class frmCurrDown : public ProgrammingWindow {
public:
    /// `section` is the index of the entry of `file` to work with.
    frmCurrDown(Session& session, Workspace& workspace, OpenedFile file, std::size_t section);

private:
    void SetLoadFile(DirectoryEntry dataset, const QString& remark);
    void bttnChannels_Click();
    void bttnProgram_Click();
    void Form_Unload() override;

    CurrencyForm form_;
    /// With one entry: the dataset that Program sends.
    OpenedFile file_;
};

}  // namespace tessmark::programming
