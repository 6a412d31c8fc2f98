#pragma once

#include "diagnostics/automatic/test_bench.h"
#include "diagnostics/calibration_export.h"
#include "diagnostics/verdict.h"
#include "widgets/work_window.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tessmark::diagnostics {

/// The verdict on a re-initialisation and, when it is widened, the new values.
class frmCalibrationResults : public WorkWindow {
public:
    frmCalibrationResults(const TestBench& bench, Workspace& workspace);

    /// Shows the calibration that the bench holds now.
    void DisplayCalibrationData();
    /// Withdraws the verdict and the values.
    void clear();

protected:
    void Form_Load() override { DisplayCalibrationData(); }

private:
    void show_banner(Verdict verdict);
    void set_expanded(bool expanded);

    const TestBench& bench_;
    Table table_;
    bool Expanded = false;

    QWidget* frmPassFail;
    QLabel* lblPassFail;
    QPushButton* bttnExportAsCSV;
    QPushButton* cmdexpand;
    QTreeWidget* lv2;
};

}  // namespace tessmark::diagnostics
