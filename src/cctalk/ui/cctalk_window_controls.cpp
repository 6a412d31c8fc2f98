#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "base/scope_exit.h"
#include "cctalk/tool/new_keys.h"
#include "cctalk/ui/cctalk_window.h"
#include "cctalk/ui/key_panel.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {
namespace {

using ccTalk::Route;

bool is_checked(const QTreeWidgetItem* row) {
    return row->checkState(0) == Qt::Checked;
}

}  // namespace

void frmccTalk::connect_inhibits() {
    connect(form_.lvChannel, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row) {
        handle("lvChannel_ItemCheck", PortUse::None, [&] {
            tool_.set_channel_enabled(ccTalk::CcTalkForm::channel_of(row), is_checked(row));
        });
    });
    // The keyboard changes a row without clicking it.
    for (const auto signal : {&QTreeWidget::itemClicked, &QTreeWidget::itemChanged}) {
        on(form_.lvlTotals, signal, "lvlTotals_Click", PortUse::None,
           [this] { lvlTotals_Click(); });
    }
    on_click(form_.chkMasterInhibit,
             [this] { tool_.set_master_inhibit(form_.chkMasterInhibit->isChecked()); });
    on_click(form_.bttnMasterInhibit, [this] {
        talk("bttnMasterInhibit_Click", [this] {
            tool_.SendReqMaster();
            form_.chkMasterInhibit->setEnabled(true);
        });
    });
}

void frmccTalk::lvlTotals_Click() {
    std::vector<bool> enabled(form_.lvlTotals->topLevelItemCount());
    for (int row = 0; row < std::ssize(enabled); ++row) {
        enabled[row] = is_checked(form_.lvlTotals->topLevelItem(row));
    }
    tool_.set_currencies_enabled(enabled);
}

void frmccTalk::connect_escrow() {
    on_click(form_.bttnAcceptNote,
             [this] { route_waiting_note("bttnAcceptNote_Click", Route::Stack); });
    on_click(form_.bttnRejectNote, [this] {
        tool_.dim_lamps();
        route_waiting_note("bttnRejectNote_Click", Route::Return);
    });
    on_click(form_.bttnHoldNote, [this] { bttnHoldNote_Click(); });
    on_click(form_.chkEscrow, [this] { chkEscrow_Click(); });
    on_click(form_.chkEscrowMode, [this] {
        tool_.set_escrow_mode(form_.chkEscrowMode->isChecked());
        talk("chkEscrowMode_Click", [this] { tool_.send_escrow_mode(); });
    });
}

void frmccTalk::route_waiting_note(const QString& procedure, Route route) {
    if (tool_.take_waiting_note()) {
        talk(procedure, [this, route] { tool_.route_note(route); });
    }
}

void frmccTalk::bttnHoldNote_Click() {
    form_.bttnHoldNote->setEnabled(false);
    talk("bttnHoldNote_Click", [this] {
        const ScopeExit enable([this] { form_.bttnHoldNote->setEnabled(true); });
        tool_.route_note(Route::HoldLonger);
    });
}

void frmccTalk::chkEscrow_Click() {
    const bool hold = form_.chkEscrow->isChecked();
    tool_.set_hold_in_escrow(hold);
    if (!hold) {
        route_waiting_note("chkEscrow_Click", Route::Stack);
    }
}

void frmccTalk::connect_keys() {
    on_click(keys_->bttnNewBNVKey, [this] { bttnNewBNVKey_Click(); });
    on_click(keys_->bttnBNVUpdate, [this] { bttnBNVUpdate_Click(); });
    on_click(keys_->bttnNewDESKey, [this] { bttnNewDESKey_Click(); });
    on_click(keys_->bttnDESUpdate, [this] { bttnDESUpdate_Click(); });
    // An edit and not a key, so that pasted text is checked as well.
    on(keys_->txtBNVKey, &QLineEdit::textEdited, "txtBNVKey_KeyUp", PortUse::None,
       [this] { keys_->txtBNVKey_KeyUp(cctDev()->Key); });
    for (std::size_t index = 0; index < keys_->txtDESKey.size(); ++index) {
        on(keys_->txtDESKey[index], &QLineEdit::textEdited, "txtDESKey_KeyUp", PortUse::None,
           [this, index] { keys_->txtDESKey_KeyUp(index, tool_.des_key()); });
    }
}

void frmccTalk::bttnNewBNVKey_Click() {
    keys_->txtBNVKey->setText(ccTalk::new_bnv_key(keys_->txtBNVKey->text()));
    keys_->bttnBNVUpdate->setEnabled(true);
}

void frmccTalk::bttnBNVUpdate_Click() {
    talk("bttnBNVUpdate_Click", [this, key = keys_->txtBNVKey->text()] {
        const BusyPointer busy;
        const auto outcome = tool_.change_bnv_key(key);
        keys_->txtBNVKey->setText(cctDev()->Key.trimmed());
        report_key_change(outcome);
    });
}

void frmccTalk::bttnNewDESKey_Click() {
    keys_->show_des_key(ccTalk::new_des_key(session_, tool_.des_key()));
    keys_->bttnDESUpdate->setEnabled(true);
}

void frmccTalk::bttnDESUpdate_Click() {
    talk("bttnDESUpdate_Click", [this, key = keys_->des_key()] {
        const BusyPointer busy;
        const auto outcome = tool_.change_des_key(key);
        keys_->show_des_key(tool_.des_key());
        report_key_change(outcome);
    });
}

void frmccTalk::report_key_change(ccTalk::BusTool::KeyChange outcome) {
    using enum ccTalk::BusTool::KeyChange;
    struct Report {
        ccTalk::BusTool::KeyChange outcome;
        Text text;
        Icon icon;
    };
    static constexpr std::array<Report, 6> kReports{{
        {Refused, Text::SwitchKeyCommandFailed, Icon::Exclamation},
        {FoundNew, Text::CctalkKeyFoundNew, Icon::Information},
        {FoundOld, Text::CctalkKeyFoundOld, Icon::Exclamation},
        {FoundNeither, Text::CctalkKeyFoundNeither, Icon::Exclamation},
        {StoreUnconfirmed, Text::BnvKeyStoreUnconfirmed, Icon::Exclamation},
        {StoreRefused, Text::BnvKeyStoreRefused, Icon::Exclamation},
    }};
    for (const Report& report : kReports) {
        if (report.outcome == outcome) {
            prompts().ask({GetString(report.text), report.icon});
        }
    }
}

void frmccTalk::connect_log() {
    on_click(form_.chkLog, [this] { switch_log(form_.chkLog->isChecked()); });
    on_click(form_.bttnLog, [this] { bttnLog_Click(); });
    on(form_.log_status_panel, &QAbstractButton::clicked, "sb1_PanelClick", PortUse::None,
       [this] { switch_log(!tool_.log().active()); });
}

void frmccTalk::switch_log(bool on) {
    tool_.log().set_wanted(on);
    tool_.log().apply_to(*tool_.cctDev);
    form_.show(tool_.log());
}

void frmccTalk::bttnLog_Click() {
    // The polls follow the new file at once, and the found device's own commands when the log is
    // next switched on.
    tool_.log().choose_file();
    tool_.cctDev->LogFileActive = tool_.log().active();
    form_.show(tool_.log());
}

}  // namespace tessmark
