/*
 * Builds a work window of fixed border whose one progress bar sits in a group box.
 */
#include "widgets/progress_window.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QProgressBar>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {

frmLoad::frmLoad(Environment& environment, Workspace& workspace)
    : WorkWindow(environment, workspace, "frmLoad"),
      Frame1(named<QGroupBox>("Frame1")),
      prg1(named<QProgressBar>("prg1")) {
    setWindowTitle(GetString(Text::DiagnosticCodeTitle));
    set_fixed_border();
    // The user cannot widen the window, so the bar has to ask for its width itself.
    prg1->setMinimumWidth(320);
    (new QVBoxLayout(Frame1))->addWidget(prg1);
    (new QVBoxLayout(this))->addWidget(Frame1);
}

}  // namespace tessmark
