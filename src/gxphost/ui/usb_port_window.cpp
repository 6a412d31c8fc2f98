#include "gxphost/ui/usb_port_window.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "gxphost/ui/connection_options_window.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {

frmUSB::frmUSB(Session& session, Workspace& workspace, frmOptions& options)
    : WorkWindow(session, workspace, "frmUSB"),
      options_(options),
      List1(named<QListWidget>("List1")) {
    setWindowTitle(GetString(Text::UsbKb7Ports));
    set_fixed_border();
    auto* Frame5 = named<QGroupBox>("Frame5", GetString(Text::SelectUsbKb7Port));
    (new QVBoxLayout(Frame5))->addWidget(List1);
    auto* bttnOK = named<QPushButton>("bttnOK", GetString(Text::Ok));
    auto* bttnCancel = named<QPushButton>("bttnCancel", GetString(Text::Cancel));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame5);
    layout->addLayout(button_row({bttnOK, bttnCancel}));

    set_default_buttons(bttnOK, bttnCancel);
    on_click(bttnOK, [this] { bttnOK_Click(); });
    on_click(bttnCancel, [this] {
        options_.SetUSBNum(-1);
        unload();
    });
}

void frmUSB::FillPortList() {
    if (!options_.old_com_port_list) {
        lines_ = options_.step_through_ports();
    } else if (const auto ports = AdapterPorts::find(prompts(), Text::CctalkNoKb7PortsInstalled,
                                                     Text::CctalkNoActiveUsbPorts)) {
        lines_ = ports->lines;
    }
    for (const AdapterLine& line : lines_) {
        List1->addItem(line.text);
    }
}

void frmUSB::bttnOK_Click() {
    if (!List1->selectedItems().empty()) {
        options_.SetUSBNum(lines_.at(List1->currentRow()).index);
    }
    unload();
}

}  // namespace tessmark
