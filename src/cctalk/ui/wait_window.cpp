#include "cctalk/ui/wait_window.h"

#include <QBoxLayout>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {

frmcctWait::frmcctWait(Environment& environment, Workspace& workspace)
    : WorkWindow(environment, workspace, "frmcctWait"),
      Label1(plain_label("Label1", GetString(Text::SearchingForCctalkDevices))) {
    setWindowTitle(GetString(Text::CctalkCheckTitle));
    set_fixed_border();
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setMinimumSize(fontMetrics().averageCharWidth() * 64, fontMetrics().height() * 3);
    (new QVBoxLayout(this))->addWidget(Label1);
}

}  // namespace tessmark
