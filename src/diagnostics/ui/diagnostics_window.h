#pragma once

#include "diagnostics/diagnostics_mode.h"
#include "diagnostics/manual/sensor.h"
#include "diagnostics/ui/test_window.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tessmark::diagnostics {

class frmAutoTests;

/// The entry to all diagnostics: identifies the validator and lists its tests.
class frmDiagnostics : public WorkWindow, private DiagnosticsMode::View {
public:
    frmDiagnostics(Session& session, Workspace& workspace);

    void SetLanguageDiagnostics();

protected:
    void Form_Unload() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void bttnEnable_Click();
    void bttnExit_Click();
    void lv1_DblClick();
    void list_tests();
    void open_test(TestKind test);
    /// For a window that calls `closed` on this one, if this one is still there by then.
    TestContext context(void (*closed)(frmDiagnostics&));

    void show_waiting(bool waiting) override;
    void show_comms_ok() override;
    void step_aside(bool aside) override { set_frame_visible(!aside); }

    Session& session_;
    DiagnosticsMode mode_;
    SensorSlots CalibrationSensors;
    QPointer<WorkWindow> rear_flap_;
    QPointer<frmAutoTests> auto_tests_;

    QTreeWidget* lv1;
    QLabel* sb1;
    QPushButton* bttnEnable;
    QPushButton* bttnExit;
};

}  // namespace tessmark::diagnostics
