#include "gxphost/ui/port_combo.h"

#include <QFocusEvent>

#include "gxphost/port_list.h"
#include "services/texts.h"

namespace tessmark {

PortCombo::PortCombo() {
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setMinimumContentsLength(
        static_cast<int>(QString("COM255 (%1)").arg(GetString(Text::PortInactive)).size()));
    connect(this, &QComboBox::currentIndexChanged, this,
            [this] { setToolTip(currentData(Qt::ToolTipRole).toString()); });
}

void PortCombo::showPopup() {
    about_to_choose();
    QComboBox::showPopup();
}

void PortCombo::focusInEvent(QFocusEvent* event) {
    // The focus also comes back from the open list or from a message box, in the middle of a
    // choice.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        about_to_choose();
    }
    QComboBox::focusInEvent(event);
}

void COM_ENUM::fill_port_combo(QComboBox& combo, int wanted_port) {
    const PortList list = list_port_entries(wanted_port);
    combo.clear();
    for (const PortEntry& entry : list.entries) {
        combo.addItem(entry.text);
        const QString tip = entry.notice.isEmpty() ? entry.path : entry.path + '\n' + entry.notice;
        combo.setItemData(combo.count() - 1, tip, Qt::ToolTipRole);
    }
    // The first entry became current before it had its tooltip.
    combo.setCurrentIndex(-1);
    combo.setCurrentIndex(list.selected);
}

std::uint8_t COM_ENUM::port_of_combo(const QComboBox& combo) {
    return port_of_text(combo.currentText());
}

}  // namespace tessmark
