#include "gxphost/ui/interface_window.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

#include "services/texts.h"
#include "services/waits.h"
#include "widgets/controls.h"

namespace tessmark {

frmInterface::frmInterface(Session& session, Workspace& workspace)
    : WorkWindow(session, workspace, "frmInterface") {
    setWindowTitle(GetString(Text::Interface));
    auto* frame = named<QGroupBox>("Frame1", GetString(Text::SelectSpecialInterfaceVersion));
    auto* opVersion = named<QRadioButton>("opVersion", GetString(Text::InterfaceVersionOption));
    (new QVBoxLayout(frame))->addWidget(opVersion);
    (new QVBoxLayout(this))->addWidget(frame);

    on_click(opVersion, [] {
        const BusyPointer busy;
        process_events();
    });
}

}  // namespace tessmark
