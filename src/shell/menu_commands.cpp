#include <QAction>

#include "cctalk/ui/cctalk_window.h"
#include "diagnostics/ui/diagnostics_window.h"
#include "gxphost/ui/connection_options_window.h"
#include "gxphost/ui/egxp_options_window.h"
#include "notecheck/ui/note_check_window.h"
#include "services/error_trap.h"
#include "shell/about_window.h"
#include "shell/browser_window.h"
#include "shell/help_window.h"
#include "shell/main_window.h"

namespace tessmark {
namespace {

constexpr int kHelpContext = 20;
const QString kDefaultWebSite = QStringLiteral("https://www.parvane.example");

enum class Needs {
    Nothing,
    FreePort,   ///< The window that the command opens takes the port when it needs it.
    PortLease,  ///< The command may have to ask the validator before it knows what to open.
};

}  // namespace

void MDIFrm1::connect_commands() {
    const auto wire = [this](QAction* item, Needs needs, void (MDIFrm1::*command)()) {
        connect(item, &QAction::triggered, this, [this, item, needs, command] {
            const PortUse use = needs == Needs::PortLease ? PortUse::RefuseWhenBusy : PortUse::None;
            handlers_.run(item->objectName() + "_Click", use, [&] {
                if (needs != Needs::FreePort || require_free_port(session_)) {
                    (this->*command)();
                }
            });
        });
    };
    wire(form_.mnuOpenDownload, Needs::PortLease, &MDIFrm1::mnuOpenDownload_Click);
    wire(form_.mnuOpenFirmware, Needs::PortLease, &MDIFrm1::mnuOpenFirmware_Click);
    wire(form_.mnuDownloadZTDataset, Needs::PortLease, &MDIFrm1::mnuDownloadZTDataset_Click);
    wire(form_.mnuCurrencyUpload, Needs::PortLease, &MDIFrm1::mnuCurrencyUpload_Click);
    wire(form_.mnuBulkDownload, Needs::PortLease, &MDIFrm1::mnuBulkDownload_Click);
    wire(form_.mnuFilesInternet, Needs::Nothing, &MDIFrm1::mnuFilesInternet_Click);
    wire(form_.mnuCheckNotes, Needs::FreePort, &MDIFrm1::mnuCheckNotes_Click);
    wire(form_.mnuccTalk, Needs::FreePort, &MDIFrm1::mnuccTalk_Click);
    wire(form_.mnuDiagnostics, Needs::FreePort, &MDIFrm1::mnuDiagnostics_Click);
    wire(form_.mnuExit, Needs::Nothing, &MDIFrm1::mnuExit_Click);
    wire(form_.mnuMagHead, Needs::FreePort, &MDIFrm1::mnuMagHead_Click);
    wire(form_.mnuOptions, Needs::FreePort, &MDIFrm1::mnuOptions_Click);
    wire(form_.mnueGXPOptions, Needs::FreePort, &MDIFrm1::mnueGXPOptions_Click);
    wire(form_.mnuSetCurOptions, Needs::Nothing, &MDIFrm1::mnuSetCurOptions_Click);
    wire(form_.mnuModifyZTDataset, Needs::Nothing, &MDIFrm1::mnuModifyZTDataset_Click);
    wire(form_.mnuZR800Bezel, Needs::Nothing, &MDIFrm1::mnuZR800Bezel_Click);
    wire(form_.mnuHelpContents, Needs::Nothing, &MDIFrm1::mnuHelpContents_Click);
    wire(form_.mnuHelpSearch, Needs::Nothing, &MDIFrm1::mnuHelpSearch_Click);
    wire(form_.mnuAbout, Needs::Nothing, &MDIFrm1::mnuAbout_Click);

    // A button is enabled apart from its menu item, and runs the item's command all the same.
    const auto tb1_ButtonClick = [](QAction* button, QAction* item) {
        connect(button, &QAction::triggered, item, &QAction::triggered);
    };
    tb1_ButtonClick(form_.Currency, form_.mnuOpenDownload);
    tb1_ButtonClick(form_.Firmware, form_.mnuOpenFirmware);
    tb1_ButtonClick(form_.Check, form_.mnuCheckNotes);
    tb1_ButtonClick(form_.ValOptions, form_.mnuSetCurOptions);
    tb1_ButtonClick(form_.Diagnostics, form_.mnuDiagnostics);
}

void MDIFrm1::mnuFilesInternet_Click() {
    if (!frmBrowser::can_open()) {
        session_.prompts().warn(GetString(Text::NoBrowserForRoot));
        return;
    }
    const QString site = session_.settings().text(setting::kWebSite, kDefaultWebSite);
    show_work_window<frmBrowser>(
        site +
        "/index.php?option=com_datasetsearch&view=search&Itemid=9&lang=" + session_.LanguageCode);
}

void MDIFrm1::mnuCheckNotes_Click() {
    show_work_window<frmCheckNotes>();
}

void MDIFrm1::mnuccTalk_Click() {
    show_work_window<frmccTalk>();
}

void MDIFrm1::mnuDiagnostics_Click() {
    show_work_window<diagnostics::frmDiagnostics>();
}

void MDIFrm1::mnuExit_Click() {
    close();
}

void MDIFrm1::mnuOptions_Click() {
    show_work_window<frmOptions>();
}

void MDIFrm1::mnueGXPOptions_Click() {
    show_window<frmeGXPOptions>();
}

void MDIFrm1::mnuHelpContents_Click() {
    try {
        show_help();
    } catch (const RuntimeError& error) {
        session_.debug_log().WriteDebugLog(error.what());
    }
}

void MDIFrm1::mnuHelpSearch_Click() {
    try {
        show_help();
    } catch (const RuntimeError& error) {
        session_.prompts().tell(shown_error(error));
    }
}

void MDIFrm1::show_help() {
    if (help_file_.isEmpty()) {
        session_.prompts().ask(
            {GetString(Text::NoHelpAvailable), Icon::Information, Buttons::Ok, windowTitle()});
        return;
    }
    if (!help_window_) {
        help_window_ = new HelpWindow(help_file_, this);
    }
    help_window_->show_context(kHelpContext);
}

void MDIFrm1::mnuAbout_Click() {
    frmAbout(session_, *this).run_modal();
}

}  // namespace tessmark
