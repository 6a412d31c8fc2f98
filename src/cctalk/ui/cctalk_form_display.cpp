#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "cctalk/tool/event_names.h"
#include "cctalk/ui/cctalk_form.h"
#include "services/texts.h"
#include "widgets/controls.h"
#include "widgets/traffic_lamps.h"

namespace tessmark::ccTalk {
namespace {

enum ChannelColumn { kName, kData, kStatus, kMultiplier, kDecimals, kValue, kNotes };
enum TotalsColumn { kCountry, kCredit };

constexpr QColor kInhibited(255, 0, 0);
/// By `Glow`.
constexpr std::array kGlows{QColor(0, 128, 0), QColor(0, 255, 0), QColor(138, 255, 197)};

Qt::CheckState check_state(bool checked) {
    return checked ? Qt::Checked : Qt::Unchecked;
}

QString status_text(bool enabled) {
    return GetString(enabled ? Text::Enabled : Text::Inhibited);
}

}  // namespace

void CcTalkForm::add_channels(const ChannelTable& table) {
    const QSignalBlocker channels_quiet(lvChannel);
    const QSignalBlocker totals_quiet(lvlTotals);
    for (const auto& [number, channel] : table.channels()) {
        auto* row = new QTreeWidgetItem(lvChannel, {channel_name(number), channel.data});
        row->setData(kName, Qt::UserRole, number);
        if (channel.scaling) {
            row->setText(kMultiplier, QString::number(channel.scaling->multiplier));
            row->setText(kDecimals, QString::number(channel.scaling->decimal_places));
            row->setText(kValue, number_text(channel.value));
        }
        Shape1.at(number - 1)->show();
        lblChan.at(number - 1)->show();
    }
    for (const Total& total : table.totals()) {
        new QTreeWidgetItem(lvlTotals, {total.code});
    }
    show_channels(table);
}

int CcTalkForm::channel_of(const QTreeWidgetItem* row) {
    return row->data(kName, Qt::UserRole).toInt();
}

void CcTalkForm::show(const ToolState& state) {
    Label7->setText(state.findings.link_mode);
    show_channels(state.table);
    show_events(state.events);
    lblLastCredit->setText(state.last_credit);
    if (txtBarcode->text() != state.bar_code) {
        txtBarcode->setText(state.bar_code);
    }
    lblBarcode->setVisible(state.findings.reads_bar_codes());
    txtBarcode->setVisible(state.findings.reads_bar_codes());

    chkMasterInhibit->setChecked(state.master_inhibit);
    chkEscrowMode->setChecked(state.escrow_mode);
    chkEscrow->setChecked(state.hold_in_escrow);
    chkEscrow->setVisible(state.escrow_mode);
    for (QPushButton* button : {bttnAcceptNote, bttnRejectNote, bttnHoldNote}) {
        button->setVisible(state.note_waits);
    }
}

void CcTalkForm::show(const LogChoice& log) {
    chkLog->setChecked(log.wanted());
    bttnLog->setVisible(log.active());
    log_status_panel->setText(log.status());
    log_path_panel->setText(log.active() ? log.path() : QString());
}

void CcTalkForm::show_channels(const ChannelTable& table) {
    const QSignalBlocker channels_quiet(lvChannel);
    for (int index = 0; index < lvChannel->topLevelItemCount(); ++index) {
        QTreeWidgetItem* row = lvChannel->topLevelItem(index);
        const Channel& channel = table.channels().at(channel_of(row));
        row->setCheckState(kName, check_state(channel.enabled));
        row->setText(kStatus, status_text(channel.enabled));
        row->setText(kNotes, QString::number(channel.notes));
        Lamp* lamp = Shape1.at(channel_of(row) - 1);
        lamp->set_colour(channel.enabled ? kGlows.at(static_cast<int>(channel.glow)) : kInhibited);
        lamp->setToolTip(row->text(kName) + ": " + row->text(kStatus));
    }
    const QSignalBlocker totals_quiet(lvlTotals);
    for (int index = 0; index < lvlTotals->topLevelItemCount(); ++index) {
        const Total& total = table.totals().at(index);
        QTreeWidgetItem* row = lvlTotals->topLevelItem(index);
        row->setCheckState(kCountry, check_state(total.checked));
        row->setText(kCredit, total.credit ? number_text(*total.credit) : QString());
    }
}

void CcTalkForm::show_events(const QStringList& events) {
    int same = 0;
    while (same < List2->count() && List2->item(same)->text() == events.value(same)) {
        ++same;
    }
    if (same == List2->count() && same == events.size()) {
        return;
    }
    List2->model()->removeRows(same, List2->count() - same);
    List2->addItems(events.mid(same));
    List2->setCurrentRow(List2->count() - 1);
    List2->scrollToBottom();
}

}  // namespace tessmark::ccTalk
