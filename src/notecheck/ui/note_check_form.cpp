#include "notecheck/ui/note_check_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "notecheck/ui/channel_button.h"
#include "services/texts.h"
#include "widgets/controls.h"
#include "widgets/traffic_lamps.h"

namespace tessmark::notecheck {
namespace {

constexpr QColor kLampOff(0x40, 0, 0);
constexpr QColor kLampLit(0xFF, 0, 0);
constexpr std::chrono::milliseconds kFlash(100);
constexpr int kButtonsInARow = 8;

enum Column { kChannel, kValue, kNotes };

/// A panel keeps its width whatever it is told to show.
QLabel* panel(const QString& name) {
    QLabel* label = plain_label(name);
    label->setFrameStyle(QFrame::StyledPanel);
    label->setMargin(3);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

QString caption(std::optional<LinkKind> link) {
    const QString title = GetString(Text::ValidationCheck);
    return link ? title + (link == LinkKind::Plain ? " - GXP" : " - eGXP") : title;
}

}  // namespace

NoteCheckForm::NoteCheckForm(QWidget& window)
    : bttnStart(named<QPushButton>("bttnStart")),
      bttnStop(named<QPushButton>("bttnStop")),
      bttnclose(named<QPushButton>("bttnclose")),
      Frame1(named<QGroupBox>("Frame1")),
      lvChannel(list_view("lvChannel", {})),
      Frame7(named<QGroupBox>("Frame7")),
      lblBarcode(plain_label("lblBarcode", GetString(Text::Barcode))),
      txtBarcode(named<QLineEdit>("txtBarcode")),
      chkLog(named<QCheckBox>("chkLog")),
      cmdlog(named<QPushButton>("cmdlog")),
      lbllogpath(plain_label("lbllogpath")),
      chkHoldEscrow(named<QCheckBox>("chkHoldEscrow")),
      bttnAccept(named<QPushButton>("bttnAccept")),
      bttnReject(named<QPushButton>("bttnReject")),
      command_panel(panel("command_panel")),
      reply_panel(panel("reply_panel")),
      device_panel(panel("device_panel")),
      dataset_panel(panel("dataset_panel")),
      pc1(named<Lamp>("pc1", kLampOff)),
      pc2(named<Lamp>("pc2", kLampOff)),
      window_(window) {
    txtBarcode->setReadOnly(true);
    lbllogpath->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lvChannel->setMinimumWidth(lvChannel->fontMetrics().averageCharWidth() * 44);
    for (QWidget* control : QWidgetList{lblBarcode, txtBarcode, cmdlog, bttnAccept, bttnReject}) {
        keep_place_when_hidden(control);
    }
    (new QVBoxLayout(Frame1))->addWidget(lvChannel);
    lay_out_channels();

    auto* frames = new QHBoxLayout;
    frames->addWidget(Frame1, 1);
    frames->addWidget(Frame7);
    auto* log_row = new QHBoxLayout;
    log_row->addWidget(chkLog);
    log_row->addWidget(lbllogpath, 1);
    log_row->addWidget(cmdlog);
    auto* layout = new QVBoxLayout(&window);
    layout->addLayout(frames, 1);
    layout->addLayout(log_row);
    layout->addLayout(lay_out_panels());
    layout->addLayout(button_row({bttnStart, bttnStop, bttnclose}));
}

void NoteCheckForm::lay_out_channels() {
    auto* grid = new QGridLayout;
    for (int index = 0; index < kChannelCount; ++index) {
        auto* button = named<ChannelButton>(element("bttnInhibit", index));
        QLabel* label = plain_label(element("lblChan", index), QString::number(index + 1));
        label->setBuddy(button);
        keep_place_when_hidden(button);
        keep_place_when_hidden(label);
        const int row = index / kButtonsInARow * 2;
        grid->addWidget(button, row, index % kButtonsInARow, Qt::AlignHCenter);
        grid->addWidget(label, row + 1, index % kButtonsInARow, Qt::AlignHCenter);
        bttnInhibit.at(index) = button;
        lblChan.at(index) = label;
    }
    auto* barcode_row = new QHBoxLayout;
    barcode_row->addWidget(lblBarcode);
    barcode_row->addWidget(txtBarcode);
    auto* layout = new QVBoxLayout(Frame7);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(barcode_row);
    layout->addLayout(button_row({bttnAccept, bttnReject}, {chkHoldEscrow}));
}

QLayout* NoteCheckForm::lay_out_panels() const {
    auto* lamps = new QHBoxLayout;
    lamps->addWidget(new QLabel(GetString(Text::MasterLamp)));
    lamps->addWidget(pc1);
    lamps->addSpacing(pc1->sizeHint().width());
    lamps->addWidget(new QLabel(GetString(Text::SlaveLamp)));
    lamps->addWidget(pc2);
    lamps->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(command_panel, 0, 0);
    grid->addWidget(reply_panel, 0, 1, 1, 2);
    grid->addLayout(lamps, 1, 0);
    grid->addWidget(device_panel, 1, 1);
    grid->addWidget(dataset_panel, 1, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    return grid;
}

void NoteCheckForm::SetLanguageCheck() const {
    bttnStart->setText(GetString(Text::NoteCheckStartUp));
    bttnStop->setText(GetString(Text::NoteCheckStop));
    bttnclose->setText(GetString(Text::Close));
    Frame1->setTitle(GetString(Text::ChannelData));
    Frame7->setTitle(GetString(Text::ChannelIndication));
    chkLog->setText(GetString(Text::EnableLogFile));
    chkHoldEscrow->setText(GetString(Text::EnableEscrowMode));
    bttnAccept->setText(GetString(Text::Accept));
    bttnReject->setText(GetString(Text::Reject));
    cmdlog->setText(GetString(Text::SetLogFileLocation));
    lvChannel->setHeaderLabels({GetString(Text::ColumnChannel), GetString(Text::ColumnValue),
                                GetString(Text::ColumnNoteCount)});
    fit_columns(lvChannel);
}

void NoteCheckForm::show(const CheckState& state) const {
    window_.setWindowTitle(caption(state.link));
    bttnStart->setEnabled(state.can_start);
    bttnStop->setEnabled(state.can_stop);
    bttnAccept->setVisible(state.offers_decision);
    bttnReject->setVisible(state.offers_decision);
    lblBarcode->setVisible(state.reads_barcodes);
    txtBarcode->setVisible(state.reads_barcodes);
    if (txtBarcode->text() != state.barcode) {
        txtBarcode->setText(state.barcode);
    }
    cmdlog->setVisible(chkLog->isChecked());
    lbllogpath->setText(chkLog->isChecked() ? state.log.LogFilePath : QString());
    command_panel->setText(state.command_panel);
    reply_panel->setText(state.reply_panel);
    device_panel->setText(state.device_panel);
    dataset_panel->setText(state.dataset_panel);
    show_channels(state.channels);
}

void NoteCheckForm::show_channels(const Channels& channels) const {
    const int rows_before = lvChannel->topLevelItemCount();
    int rows = 0;
    for (int number = 1; number <= kChannelCount; ++number) {
        const Channel& channel = channels[number];
        bttnInhibit.at(number - 1)->setVisible(channel.has_button);
        bttnInhibit.at(number - 1)->set_state(channels.state(number));
        lblChan.at(number - 1)->setVisible(channel.has_button);
        if (channel.has_row) {
            auto* row =
                rows < rows_before ? lvChannel->topLevelItem(rows) : new QTreeWidgetItem(lvChannel);
            row->setText(kChannel, numbered(Text::ChannelPrefix, number));
            row->setText(kValue, QString::number(channel.amount));
            row->setText(kNotes, QString::number(channel.notes));
            ++rows;
        }
    }
    while (lvChannel->topLevelItemCount() > rows) {
        delete lvChannel->topLevelItem(rows);
    }
    if (rows != rows_before) {
        fit_columns(lvChannel);
    }
}

void NoteCheckForm::flash(Side side) const {
    Lamp* lamp = side == Side::Master ? pc1 : pc2;
    lamp->set_colour(kLampLit);
    QTimer::singleShot(kFlash, lamp, [lamp] { lamp->set_colour(kLampOff); });
}

}  // namespace tessmark::notecheck
