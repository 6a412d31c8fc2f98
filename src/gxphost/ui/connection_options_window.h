#pragma once

#include "gxphost/adapter_ports.h"
#include "gxphost/session.h"
#include "gxphost/ui/connection_options_form.h"
#include "widgets/work_window.h"

class QTreeWidgetItem;

namespace tessmark {

/// The connection options. The port takes effect when it is chosen, the address at Set, and the
/// language is stored when it is chosen: Cancel undoes none of these. OK stores the rest.
class frmOptions : public WorkWindow {
public:
    frmOptions(Session& session, Workspace& workspace);

    /// Takes the index that the adapter window hands back; -1 when it was cancelled.
    void SetUSBNum(int pt) { session_.connection_options.adapter_choice = pt; }
    /// Chooses each entry of the port list in turn, and gives those of adapters.
    std::vector<AdapterLine> step_through_ports();

    /// Whether the list holds thirty fixed entries, because the system listed no port.
    bool old_com_port_list = false;

private:
    void Form_Load() override;
    void Form_Unload() override;
    void load_ports();
    void load_languages();

    /// False, after a message, for a change of port while an activity uses the current one.
    bool may_choose(int port);
    void cmbPort_Click();
    void cmbPort_DropDown();
    void check_adapter_driver();
    void bttnFindAddress_Click();
    bool find_address();
    QTreeWidgetItem* show_search_result(int place, bool found);
    void bttnSet_Click();
    void show_address();
    void Option1_Click();
    void bttnOK_Click();

    void optCom_Click();
    void optUSB_Click();
    void choose_registered_adapter();
    void choose_listed_adapter();
    int ask_for_adapter();
    void use_adapter(const QString& description);

    Session& session_;
    ConnectionOptionsForm form_;
    QStringList language_codes_;
    QString language_code_;
    bool cancel_requested_ = false;
    bool address_found_ = false;
    bool accepted_ = false;
};

}  // namespace tessmark
