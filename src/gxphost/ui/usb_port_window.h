#pragma once

#include "gxphost/adapter_ports.h"
#include "gxphost/session.h"
#include "widgets/work_window.h"

class QListWidget;

namespace tessmark {

class frmOptions;

/// Asks which of several adapters to use, and tells the connection options. Its close box, and OK
/// without a selected line, tell them nothing.
class frmUSB : public WorkWindow {
public:
    frmUSB(Session& session, Workspace& workspace, frmOptions& options);

private:
    void Form_Load() override { FillPortList(); }
    void FillPortList();
    void bttnOK_Click();

    frmOptions& options_;
    QListWidget* List1;
    std::vector<AdapterLine> lines_;
};

}  // namespace tessmark
