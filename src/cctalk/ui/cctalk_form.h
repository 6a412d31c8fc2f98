#pragma once

#include <array>

#include "cctalk/tool/bus_tool.h"

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace tessmark {
class Lamp;
class uc1;
}  // namespace tessmark

namespace tessmark::ccTalk {

struct PollInterval {
    const char* caption;
    int milliseconds;
};

inline constexpr std::array<PollInterval, 4> kPollIntervals{
    {{"100ms", 100}, {"500ms", 500}, {"1s", 1000}, {"2s", 2000}}};

/// The controls of the ccTalk window, apart from those of the keys.
struct CcTalkForm {
    CcTalkForm(QWidget* window, QWidget* keys);

    /// Makes the rows and lamps of a device that has just been found.
    void add_channels(const ChannelTable& table);
    /// Brings the controls into line with the state. They raise no signals for it.
    void show(const ToolState& state);
    void show(const LogChoice& log);
    static int channel_of(const QTreeWidgetItem* row);

    QLabel* Label7;  ///< The link mode.
    QLabel* lblCurRev;
    QTreeWidget* lvChannel;
    PerChannel<Lamp*> Shape1;
    PerChannel<QLabel*> lblChan;
    QTreeWidget* lvlTotals;
    QLabel* lblLastCredit;
    QListWidget* List2;
    QLabel* lblBarcode;
    QLineEdit* txtBarcode;

    QCheckBox* chkMasterInhibit;
    QPushButton* bttnMasterInhibit;
    QCheckBox* chkEscrowMode;
    QCheckBox* chkEscrow;
    QPushButton* bttnAcceptNote;
    QPushButton* bttnRejectNote;
    QPushButton* bttnHoldNote;
    std::array<QRadioButton*, kPollIntervals.size()> optPollInt;

    uc1* uc11;
    std::array<QPlainTextEdit*, 2> txtCmd;  ///< The command and the reply.
    QCheckBox* chkLog;
    QPushButton* bttnLog;
    QAbstractButton* log_status_panel;
    QLabel* log_path_panel;

    QPushButton* bttnRun;
    QPushButton* bttnStop;
    QPushButton* bttnclose;

private:
    QGroupBox* make_dataset();
    QBoxLayout* make_lamps();
    QBoxLayout* make_switches();
    QGroupBox* make_events();
    QGroupBox* make_traffic();
    QGroupBox* make_poll_intervals();
    QWidget* make_status_bar();
    void show_channels(const ChannelTable& table);
    void show_events(const QStringList& events);
};

}  // namespace tessmark::ccTalk
