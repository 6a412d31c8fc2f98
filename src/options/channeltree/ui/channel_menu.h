#pragma once

#include <QMenu>

#include "options/channeltree/editor_variant.h"
#include "options/configtable/settings_record.h"

namespace tessmark::zt {

/// The popup menu of the channel tree.
struct ChannelMenu {
    explicit ChannelMenu(QWidget* tree);

    /// Words the items for a channel, and offers only free channels to move it to.
    void prepare(const ZTSettingsRecord& record, const EditorVariant& variant, int channel) const;

    QMenu* mnuZTDataset;
    QAction* mnuZTChangePulses;
    QAction* mnuZTChangeDenom;
    QAction* mnuZTChangeCountry;
    QMenu* mnuChangeChannel;
    PerChannel<QAction*> mnuZtChannel{};
    QAction* inhibit;
    QAction* uninhibit;
};

}  // namespace tessmark::zt
