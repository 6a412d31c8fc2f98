#pragma once

#include "gxphost/session.h"
#include "widgets/work_window.h"

namespace tessmark {

/// The choice of a special interface version. There are none to choose from, so nothing opens it.
class frmInterface : public WorkWindow {
public:
    frmInterface(Session& session, Workspace& workspace);
};

}  // namespace tessmark
