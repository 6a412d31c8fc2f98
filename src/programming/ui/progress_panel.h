#pragma once

#include <QGroupBox>

#include "programming/programming_job.h"

class QLabel;
class QProgressBar;

namespace tessmark::programming {

/// Shows the stage of a transfer, its blocks, and a note on how things stand.
class ProgressPanel : public QGroupBox {
public:
    enum class Mark { Hint, Warning, Failure, Success };

    ProgressPanel();

    void show_progress(const ProgrammingJob::Progress& progress);
    void show_idle();
    void show_note(Mark mark, const QString& text);
    /// Ends the progress with a note. The bar is full after a success, and otherwise empty.
    void show_end(Mark mark, const QString& text);
    void show_end(const Outcome& outcome);

private:
    QLabel* lblStage;
    QLabel* lblBlocks;
    QProgressBar* prg1;
    QLabel* imgResult;
    QLabel* lblResult;
};

QIcon icon_of(ProgressPanel::Mark mark);
ProgressPanel::Mark mark_of(const Outcome& outcome);

}  // namespace tessmark::programming
