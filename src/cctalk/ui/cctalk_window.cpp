#include "cctalk/ui/cctalk_window.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "base/scope_exit.h"
#include "cctalk/ui/key_panel.h"
#include "cctalk/ui/wait_window.h"
#include "services/waits.h"
#include "widgets/controls.h"
#include "widgets/traffic_lamps.h"

namespace tessmark {
namespace {

using ccTalk::Direction;

constexpr std::size_t kUsualPollInterval = 1;
constexpr Milliseconds kCreditGlow(500);

}  // namespace

frmccTalk::frmccTalk(Session& session, Workspace& workspace)
    : WorkWindow(session, workspace, "frmccTalk"),
      session_(session),
      tool_(session, *this),
      keys_(new ccTalk::KeyPanel(session.prompts())),
      form_(this, keys_) {
    set_fixed_border();
    set_preferred_position({});
    connect_run();
    connect_inhibits();
    connect_escrow();
    connect_keys();
    connect_log();
}

void frmccTalk::Form_Load() {
    const QPointer wait_window = open_child<frmcctWait>(session_, workspace());
    const ScopeExit finish([&] {
        if (wait_window) {
            wait_window->unload();
        }
        if (cctDev() == nullptr || !cctDev()->Active) {
            unload();
        }
    });
    const BusyPointer busy;
    if (!tool_.load()) {
        return;
    }
    form_.show(tool_.log());
    form_.optPollInt[kUsualPollInterval]->click();
    talk("bttnGetBusData_Click", [&] {
        loadok = bttnGetBusData_Click([&](const QString& text) {
            if (wait_window) {
                wait_window->Label1->setText(text);
            }
        });
    });
    keys_->show_findings(tool_.state().findings);
    show_state();
}

bool frmccTalk::bttnGetBusData_Click(const ccTalk::DeviceSearch::Progress& progress) {
    if (!tool_.find_device(progress)) {
        return false;
    }
    form_.lblCurRev->setText(cctDev()->CurrencyRev);
    form_.add_channels(tool_.state().table);
    tool_.SendReqMaster();
    tool_.SendInhibReq();
    form_.bttnRun->setEnabled(true);
    return true;
}

void frmccTalk::Form_Unload() {
    const ScopeExit menus([this] { workspace().enable_all_options(); });
    poll_timer.stop();
    Timer2.stop();
    tool_.poll_queue.clear();
    tool_.log().save();
}

void frmccTalk::flash_lamp(Direction direction) {
    form_.uc11->Led(direction == Direction::Command ? uc1::kTx : uc1::kRx);
}

void frmccTalk::show_traffic(Direction direction, const QString& text) {
    form_.txtCmd.at(static_cast<std::size_t>(direction))->setPlainText(text);
}

void frmccTalk::show_state() {
    form_.show(tool_.state());
}

void frmccTalk::show_credit(const QString& currency) {
    for (QTreeWidgetItem* row : form_.lvlTotals->findItems(currency, Qt::MatchExactly)) {
        form_.lvlTotals->setCurrentItem(row);
    }
    Timer3.start(kCreditGlow);
}

void frmccTalk::talk(const QString& procedure, std::function<void()> action) {
    turns_.run([this, procedure, action = std::move(action)] {
        if (!handle(procedure, PortUse::RefuseWhenBusy, action)) {
            bttnStop_Click();
            form_.bttnclose->setEnabled(true);
        }
    });
}

void frmccTalk::connect_run() {
    for (QTimer* timer : {&poll_timer, &Timer2, &Timer3}) {
        timer->setSingleShot(true);
    }
    on_click(form_.bttnRun, [this] { bttnRun_Click(); });
    on_click(form_.bttnStop, [this] { bttnStop_Click(); });
    on_click(form_.bttnclose, [this] { bttnclose_Click(); });
    on(&poll_timer, &QTimer::timeout, "poll_timer_Timer", PortUse::None,
       [this] { poll_timer_Timer(); });
    on(&Timer2, &QTimer::timeout, "Timer2_Timer", PortUse::None, [this] { Timer2_Timer(); });
    on(&Timer3, &QTimer::timeout, "Timer3_Timer", PortUse::None, [this] { tool_.dim_lamps(); });
    for (std::size_t index = 0; index < form_.optPollInt.size(); ++index) {
        on_click(form_.optPollInt[index], [this, index] { optPollInt_Click(index); });
    }
}

void frmccTalk::bttnRun_Click() {
    form_.bttnRun->setEnabled(false);
    talk("bttnRun_Click", [this] {
        const BusyPointer busy;
        if (!tool_.start_run()) {
            form_.bttnRun->setEnabled(true);
            return;
        }
        form_.chkMasterInhibit->setEnabled(true);
        stopped_ = false;
        Timer2.start();
        poll_timer.start();
        form_.bttnStop->setEnabled(true);
        form_.bttnStop->setFocus();
        form_.bttnclose->setEnabled(false);
    });
}

void frmccTalk::bttnStop_Click() {
    // The tick that is armed still polls once, and then frees Close.
    stopped_ = true;
    form_.bttnRun->setEnabled(loadok);
    form_.bttnRun->setFocus();
    form_.bttnStop->setEnabled(false);
}

void frmccTalk::bttnclose_Click() {
    stopped_ = true;
    route_waiting_note("bttnclose_Click", ccTalk::Route::Stack);
    unload();
}

void frmccTalk::poll_timer_Timer() {
    if (closing()) {
        return;
    }
    talk("poll_timer_Timer", [this] {
        tool_.PollBillValidator(ccTalk::Header::ReadBufferedBillEvents);
        if (stopped_) {
            form_.bttnclose->setEnabled(true);
        } else {
            poll_timer.start();
        }
    });
}

void frmccTalk::Timer2_Timer() {
    if (closing() || stopped_) {
        return;
    }
    if (tool_.poll_queue.empty()) {
        Timer2.start();
        return;
    }
    talk("Timer2_Timer", [this] {
        if (tool_.serve_poll_queue()) {
            Timer2.start();
        }
    });
}

void frmccTalk::optPollInt_Click(std::size_t index) {
    poll_timer.setInterval(ccTalk::kPollIntervals.at(index).milliseconds);
    Timer2.setInterval(poll_timer.interval());
}

}  // namespace tessmark
