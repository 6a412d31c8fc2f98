#pragma once

#include "programming/programming_job.h"
#include "programming/ui/progress_panel.h"
#include "widgets/work_window.h"

namespace tessmark::programming {

/// A window that runs the programming job, and stays open while it does.
class ProgrammingWindow : public WorkWindow {
protected:
    ProgrammingWindow(Session& session, Workspace& workspace, const QString& name);

    /// Runs the job with its progress and outcome in `panel`. The handler must hold the port lease.
    Outcome program(const std::vector<Order>& orders, ProgressPanel& panel);
    /// Called before the transfer of that entry of that order begins.
    virtual void sending(std::size_t /*order*/, std::size_t /*entry*/) {}
    /// Shows anything but a success or a cancellation in a message box too.
    void announce(const Outcome& outcome);
    /// Takes back the outcome of the last job, which says nothing of the file that is now shown.
    static void show_ready(ProgressPanel& panel, const FileDirectory& directory);

    bool refuses_close() override;

    Session& session_;

private:
    ProgrammingJob job_;
    bool programming_ = false;
};

}  // namespace tessmark::programming
