#include "programming/ui/channel_list.h"

#include "programming/channels.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::programming {
namespace {

constexpr int kVisibleChannels = 6;

}  // namespace

QTreeWidget* channel_list() {
    QTreeWidget* list =
        list_view("lvChannels", {GetString(Text::ColumnChannel), GetString(Text::ColumnValue),
                                 GetString(Text::Pulses), GetString(Text::ColumnStatus),
                                 GetString(Text::ColumnNotes)});
    list->setMinimumHeight(list->fontMetrics().lineSpacing() * (kVisibleChannels + 2));
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    fit_columns(list);
    return list;
}

void show_channels(QTreeWidget* list, const DownloadDS& dataset) {
    list->clear();
    for (const Channel& channel : channels_of(dataset)) {
        auto* row = new QTreeWidgetItem(
            list, {QString::number(channel.number), QString::number(channel.value),
                   QString::number(channel.pulses),
                   GetString(channel.inhibited ? Text::Inhibited : Text::Enabled),
                   channel.faces.join(", ")});
        row->setData(0, Qt::UserRole, channel.number);
    }
    fit_columns(list);
}

}  // namespace tessmark::programming
