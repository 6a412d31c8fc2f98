#pragma once

#include "diagnostics/ui/test_window.h"

class QPushButton;

namespace tessmark::diagnostics {

class FlapLevel;

/// Shows the rear flap sensor of a ZR3 live.
class frmRearFlap : public TestWindow {
public:
    explicit frmRearFlap(const TestContext& context);

private:
    void RunFlapTest();

    FlapLevel* Picture1;
    QPushButton* btnRun;
    bool StopRequested = true;
};

}  // namespace tessmark::diagnostics
