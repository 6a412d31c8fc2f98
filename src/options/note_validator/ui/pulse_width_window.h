#pragma once

#include "widgets/work_window.h"

class QLineEdit;

namespace tessmark {

/// Asks for a low pulse width in place of a Quenby mode.
class frmNonQuenbyPulseSet : public WorkWindow {
public:
    /// `target` is the option editor's box, which checks what it is given.
    frmNonQuenbyPulseSet(Environment& environment, Workspace& workspace, QLineEdit* target);
};

}  // namespace tessmark
