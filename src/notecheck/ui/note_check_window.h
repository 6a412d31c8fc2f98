#pragma once

#include <QTimer>

#include "notecheck/note_check.h"
#include "notecheck/ui/note_check_form.h"
#include "services/turn_queue.h"
#include "widgets/work_window.h"

namespace tessmark {

/// The Validation Check window: polls one validator and shows what it does with each note.
class frmCheckNotes : public WorkWindow {
public:
    frmCheckNotes(Session& session, Workspace& workspace);

private:
    struct Operation {
        QString procedure;
        std::function<void()> run;
    };

    void Form_Load() override;
    void Form_Unload() override;

    void connect_operations();
    /// Runs the operation now, or after the one that is on the line.
    void queue(Operation operation);
    void run(const Operation& operation);
    void schedule_tick();
    void start_up();

    void switch_log();
    void choose_log_file();
    void report_log_failure();

    Session& session_;
    notecheck::NoteCheck check_;
    notecheck::NoteCheckForm form_;
    TurnQueue turns_;
    PortLease lease_;
    QTimer pollTimer;
    QTimer tmrDispLog;
};

}  // namespace tessmark
