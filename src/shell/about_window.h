#pragma once

#include "gxphost/session.h"
#include "widgets/work_window.h"

class QLabel;

namespace tessmark {

/// Names the program and the versions of the libraries that it has found.
class frmAbout : public WorkWindow {
public:
    frmAbout(Session& session, Workspace& workspace);

private:
    void Form_Load() override;
    void Form_Unload() override;

    Session& session_;
    QLabel* dllVersion;
    QLabel* Label2;
};

}  // namespace tessmark
