#pragma once

#include "gxphost/session.h"
#include "widgets/work_window.h"

class QPushButton;

namespace tessmark {

class KeyBoxes;

/// Switches a validator's encrypted mode on and off, and gives it and the program a new fixed key.
/// Opening it takes the program back to the stored port and to address 0.
class frmeGXPOptions : public WorkWindow {
public:
    frmeGXPOptions(Session& session, Workspace& workspace);

private:
    void Form_Load() override;
    void set_link_mode(std::uint8_t mode, const QString& confirmation);
    void bttnSetNewKey_Click();
    PortGuard open_port(GXPProc::Entry entry);

    Session& session_;
    QPushButton* bttnSet;
    QPushButton* bttnClear;
    KeyBoxes* txtNew;
    QPushButton* bttnSetNewKey;
};

}  // namespace tessmark
