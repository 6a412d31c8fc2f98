#include "cctalk/ui/cctalk_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>

#include "cctalk/tool/event_names.h"
#include "services/texts.h"
#include "widgets/controls.h"
#include "widgets/traffic_lamps.h"

namespace tessmark::ccTalk {
namespace {

int lines(const QWidget* widget, int count) {
    return widget->fontMetrics().lineSpacing() * count;
}

/// Sizes a list and its columns for `widest` rows, which it does not keep. The window's size is
/// thus known before the device's rows are. On a small screen the list gives way, and scrolls.
/// Returns the width that shows all its columns whole.
int size_for(ListView* list, std::initializer_list<QStringList> widest, int line_count) {
    for (const QStringList& cells : widest) {
        (new QTreeWidgetItem(list, cells))->setCheckState(0, Qt::Checked);
    }
    list->header()->setStretchLastSection(false);
    fit_columns(list);
    const int columns = list->header()->length() + 2 * list->frameWidth();
    list->set_preferred_size(
        {columns + list->verticalScrollBar()->sizeHint().width(), lines(list, line_count)});
    list->header()->setStretchLastSection(true);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list->clear();
    return columns;
}

}  // namespace

CcTalkForm::CcTalkForm(QWidget* window, QWidget* keys)
    : bttnRun(named<QPushButton>("bttnRun", GetString(Text::CctalkRun))),
      bttnStop(named<QPushButton>("bttnStop", GetString(Text::CctalkStop))),
      bttnclose(named<QPushButton>("bttnclose", GetString(Text::Close))) {
    window->setWindowTitle(GetString(Text::CctalkCheckTitle));
    auto* upper = new QHBoxLayout;
    upper->addWidget(make_dataset());
    upper->addWidget(make_events(), 1);
    auto* lower = new QHBoxLayout;
    lower->addWidget(make_traffic(), 1);
    lower->addWidget(keys);

    chkLog = named<QCheckBox>("chkLog", GetString(Text::EnableLogFile));
    bttnLog = named<QPushButton>("bttnLog", GetString(Text::SetLogFileLocation));

    auto* layout = new QVBoxLayout(window);
    layout->addLayout(upper, 1);
    layout->addLayout(make_switches());
    layout->addLayout(lower);
    layout->addLayout(button_row({bttnRun, bttnStop, bttnclose}, {chkLog, bttnLog}));
    layout->addWidget(make_status_bar());

    // The interval is fixed for users, and the master inhibit is read at every Run.
    QGroupBox* frmPollTime = make_poll_intervals();
    bttnMasterInhibit =
        named<QPushButton>("bttnMasterInhibit", GetString(Text::GetMasterInhibitStatus));
    for (QWidget* hidden : std::initializer_list<QWidget*>{frmPollTime, bttnMasterInhibit}) {
        layout->addWidget(hidden);
        hidden->hide();
    }
    bttnRun->setEnabled(false);
    bttnStop->setEnabled(false);
    chkMasterInhibit->setEnabled(false);
}

QGroupBox* CcTalkForm::make_dataset() {
    Label7 = plain_label("Label7");
    set_bold(Label7);
    lblCurRev = plain_label("lblCurRev");
    set_bold(lblCurRev);
    auto* heading = new QHBoxLayout;
    heading->addWidget(plain_label("Label4", GetString(Text::CurrencyRevision)));
    heading->addWidget(lblCurRev, 1);
    heading->addWidget(Label7);

    ListView* channels =
        list_view("lvChannel", {GetString(Text::ColumnChannel), GetString(Text::ColumnData),
                                GetString(Text::ColumnStatus), GetString(Text::ColumnMultiplier),
                                GetString(Text::ColumnDecimalPointPosition),
                                GetString(Text::ColumnValue), GetString(Text::ColumnNoteCount)});
    const QString last_channel = channel_name(kChannelCount);
    lvChannel = channels;
    size_for(channels,
             {{last_channel, "WW0000A", GetString(Text::Enabled), {}, {}, "000000"},
              {{}, {}, GetString(Text::Inhibited)}},
             kChannelCount);

    auto* Frame3 = named<QGroupBox>("Frame3", GetString(Text::DatasetDetails));
    auto* layout = new QVBoxLayout(Frame3);
    layout->addLayout(heading);
    layout->addWidget(lvChannel, 1);
    layout->addLayout(make_lamps());
    return Frame3;
}

QBoxLayout* CcTalkForm::make_lamps() {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    for (int index = 0; index < kChannelCount; ++index) {
        Shape1[index] = keep_place_when_hidden(named<Lamp>(element("Shape1", index), Qt::red));
        lblChan[index] = keep_place_when_hidden(
            plain_label(element("lblChan", index), QString::number(index + 1)));
        auto* column = new QVBoxLayout;
        for (QWidget* part : std::initializer_list<QWidget*>{Shape1[index], lblChan[index]}) {
            column->addWidget(part, 0, Qt::AlignHCenter);
            part->hide();
        }
        row->addLayout(column, 1);
    }
    return row;
}

QGroupBox* CcTalkForm::make_events() {
    List2 = named<QListWidget>("List2");
    List2->setWordWrap(true);
    List2->setMinimumHeight(lines(List2, 4));
    List2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    lblBarcode = plain_label("lblBarcode", GetString(Text::Barcode));
    txtBarcode = named<QLineEdit>("txtBarcode");
    txtBarcode->setReadOnly(true);
    lblBarcode->setBuddy(txtBarcode);
    auto* bar_code = new QHBoxLayout;
    bar_code->addWidget(lblBarcode);
    bar_code->addWidget(txtBarcode);

    ListView* totals =
        list_view("lvlTotals", {GetString(Text::TargetCountry), GetString(Text::TotalCredit)});
    lvlTotals = totals;
    // Every currency's row is in view, so the list never scrolls, and it never gives way. Like the
    // events, it takes the width that the column has.
    totals->setMinimumWidth(size_for(totals, {{"WW", "000000.00"}}, kCurrencyCount + 3));
    lvlTotals->setFixedHeight(lines(lvlTotals, kCurrencyCount + 3));
    lvlTotals->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lblLastCredit = plain_label("lblLastCredit");
    set_bold(lblLastCredit);

    // Beside the events that tell of the held note, and one above the other, so that the longer
    // translations do not widen the window.
    bttnAcceptNote =
        keep_place_when_hidden(named<QPushButton>("bttnAcceptNote", GetString(Text::Accept)));
    bttnRejectNote =
        keep_place_when_hidden(named<QPushButton>("bttnRejectNote", GetString(Text::Reject)));
    bttnHoldNote =
        keep_place_when_hidden(named<QPushButton>("bttnHoldNote", GetString(Text::ExtendHold)));

    auto* Label1 = named<QGroupBox>("Label1", GetString(Text::BillEvents));
    auto* layout = new QVBoxLayout(Label1);
    layout->addWidget(List2, 1);
    layout->addLayout(bar_code);
    layout->addWidget(lvlTotals);
    layout->addWidget(lblLastCredit);
    for (QPushButton* escrow : {bttnAcceptNote, bttnRejectNote, bttnHoldNote}) {
        layout->addWidget(escrow);
    }
    return Label1;
}

QBoxLayout* CcTalkForm::make_switches() {
    chkMasterInhibit = named<QCheckBox>("chkMasterInhibit", GetString(Text::MasterInhibit));
    chkEscrowMode = named<QCheckBox>("chkEscrowMode", GetString(Text::EnableEscrowMode));
    chkEscrow =
        keep_place_when_hidden(named<QCheckBox>("chkEscrow", GetString(Text::HoldInEscrow)));
    auto* row = new QHBoxLayout;
    for (QCheckBox* box : {chkMasterInhibit, chkEscrowMode, chkEscrow}) {
        row->addWidget(box);
    }
    row->addStretch();
    return row;
}

QGroupBox* CcTalkForm::make_traffic() {
    auto* Label2 = named<QGroupBox>("Label2", GetString(Text::PacketActivity));
    auto* grid = new QGridLayout(Label2);
    const std::array labels{plain_label("Label5", GetString(Text::TxCommand)),
                            plain_label("Label6", GetString(Text::RxCommand))};
    for (int index = 0; index < std::ssize(txtCmd); ++index) {
        QPlainTextEdit* box = txtCmd[index] = named<QPlainTextEdit>(element("txtCmd", index));
        box->setReadOnly(true);
        box->setTabChangesFocus(true);
        box->setFixedHeight(lines(box, 3));
        labels[index]->setBuddy(box);
        grid->addWidget(labels[index], index, 0);
        grid->addWidget(box, index, 1);
    }
    uc11 = new uc1;
    grid->addWidget(uc11, 0, 2, Qt::AlignTop);
    return Label2;
}

QGroupBox* CcTalkForm::make_poll_intervals() {
    auto* frmPollTime = named<QGroupBox>("frmPollTime", GetString(Text::PollInterval));
    auto* row = new QHBoxLayout(frmPollTime);
    for (std::size_t index = 0; index < optPollInt.size(); ++index) {
        optPollInt[index] =
            named<QRadioButton>(element("optPollInt", index), kPollIntervals[index].caption);
        row->addWidget(optPollInt[index]);
    }
    return frmPollTime;
}

QWidget* CcTalkForm::make_status_bar() {
    auto* status = named<QToolButton>("sb1(1)");
    status->setAutoRaise(true);
    log_status_panel = status;
    log_path_panel = plain_label("sb1(2)");
    // A long path must not widen the window.
    log_path_panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* sb1 = named<QStatusBar>("sb1");
    sb1->setSizeGripEnabled(false);
    sb1->addWidget(log_status_panel);
    sb1->addWidget(log_path_panel, 1);
    return sb1;
}

}  // namespace tessmark::ccTalk
