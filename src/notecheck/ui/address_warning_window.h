#pragma once

#include "widgets/work_window.h"

namespace tessmark {

/// Warns that a changed GXP address must be set in the program too, and stores whether the user
/// wants to see the warning again.
class frmGXPAddNote : public WorkWindow {
public:
    frmGXPAddNote(Environment& environment, Workspace& workspace);
};

}  // namespace tessmark
