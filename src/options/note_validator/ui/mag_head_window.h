#pragma once

#include "gxphost/session.h"
#include "widgets/work_window.h"

class QComboBox;
class QPushButton;

namespace tessmark {

/// Reads and sets the head type of a ZR3 or ZR4.
class frmSetBD : public WorkWindow {
public:
    frmSetBD(Session& session, Workspace& workspace);

private:
    void Form_Activate() override;
    void Form_Unload() override;
    void read_head_type();
    void bttnSet_Click();

    Session& session_;
    QComboBox* Combo1;
    QPushButton* bttnSet;
};

}  // namespace tessmark
