#pragma once

#include "widgets/work_window.h"

class QLabel;

namespace tessmark {

/// Tells how the search of the ccTalk bus is getting on.
class frmcctWait : public WorkWindow {
public:
    frmcctWait(Environment& environment, Workspace& workspace);

    QLabel* const Label1;
};

}  // namespace tessmark
