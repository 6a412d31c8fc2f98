#pragma once

#include <QTimer>

#include "cctalk/ui/cctalk_form.h"
#include "services/turn_queue.h"
#include "widgets/work_window.h"

namespace tessmark {

namespace ccTalk {
class KeyPanel;
}

/// The ccTalk check. It searches the bus before it shows, and closes at once when nothing answers.
class frmccTalk : public WorkWindow, private ccTalk::ToolView {
public:
    frmccTalk(Session& session, Workspace& workspace);

    /// Null when no search took place.
    const ccTalk::cctDevice* cctDev() const { return tool_.cctDev.get(); }

    /// Whether a device was found and identified.
    bool loadok = false;

private:
    void Form_Load() override;
    void Form_Unload() override;
    bool bttnGetBusData_Click(const ccTalk::DeviceSearch::Progress& progress);

    void flash_lamp(ccTalk::Direction direction) override;
    void show_traffic(ccTalk::Direction direction, const QString& text) override;
    void show_state() override;
    void show_credit(const QString& currency) override;

    /// Runs an action that talks, when its turn has come. An error ends the run.
    void talk(const QString& procedure, std::function<void()> action);

    void connect_run();
    void bttnRun_Click();
    void bttnStop_Click();
    void bttnclose_Click();
    void poll_timer_Timer();
    void Timer2_Timer();
    void optPollInt_Click(std::size_t index);

    void connect_inhibits();
    void lvlTotals_Click();

    void connect_escrow();
    void route_waiting_note(const QString& procedure, ccTalk::Route route);
    void bttnHoldNote_Click();
    void chkEscrow_Click();

    void connect_keys();
    void bttnNewBNVKey_Click();
    void bttnBNVUpdate_Click();
    void bttnNewDESKey_Click();
    void bttnDESUpdate_Click();
    void report_key_change(ccTalk::BusTool::KeyChange outcome);

    void connect_log();
    void switch_log(bool on);
    void bttnLog_Click();

    Session& session_;
    ccTalk::BusTool tool_;
    ccTalk::KeyPanel* keys_;
    ccTalk::CcTalkForm form_;
    QTimer poll_timer;
    QTimer Timer2;  ///< Serves the poll queue.
    QTimer Timer3;  ///< Dims the lamps after a credit.
    TurnQueue turns_;
    bool stopped_ = false;
};

}  // namespace tessmark
