#pragma once

#include "widgets/work_window.h"

class QGroupBox;
class QProgressBar;

namespace tessmark {

/// A small window with one progress bar. Whoever opens it sets its texts and drives the bar.
class frmLoad : public WorkWindow {
public:
    frmLoad(Environment& environment, Workspace& workspace);

    QGroupBox* const Frame1;
    QProgressBar* const prg1;
};

}  // namespace tessmark
