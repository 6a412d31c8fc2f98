#pragma once

#include <QTimer>

#include "options/settings/ui/bezel_form.h"
#include "widgets/input_events.h"
#include "widgets/work_window.h"

namespace tessmark {

/// Previews and stores the bezel colour of a ZR800. It owns the port for as long as it is open.
class frmBezel : public WorkWindow {
public:
    frmBezel(Session& session, Workspace& workspace);

private:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    bool open_port();
    void SendPreviewColour();
    void Timer2_Timer();
    void bttnApply_Click();
    void store();
    void picColour_DblClick();

    Session& session_;
    zt::BezelForm form_;
    PortLease lease_;
    PortGuard port_;
    QTimer Timer2;
    bool previewing_ = false;
    /// Apply was pressed while a preview was on the line.
    bool store_waiting_ = false;
    InputEvents events_;
};

}  // namespace tessmark
