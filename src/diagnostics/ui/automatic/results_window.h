#pragma once

#include "diagnostics/automatic/test_bench.h"
#include "widgets/work_window.h"

class QTreeWidget;

namespace tessmark::diagnostics {

class Diagram;

/// The outcome of a run of the automatic tests, as a list and as diagrams.
class frmDiagResults : public WorkWindow {
public:
    frmDiagResults(const TestBench& bench, Workspace& workspace);

    /// Shows what the bench holds now, in place of anything shown before.
    void DisplayTestResults();
    void clear();

protected:
    void Form_Load() override { DisplayTestResults(); }

private:
    const TestBench& bench_;
    QTreeWidget* lvRes;
    Diagram* Picture1;
    Diagram* Picture2;
};

}  // namespace tessmark::diagnostics
