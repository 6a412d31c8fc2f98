#pragma once

#include <QProgressBar>
#include <QStackedLayout>

#include "options/channeltree/ui/channel_form.h"
#include "options/settings/device_read.h"
#include "options/settings/ui/option_form.h"

namespace tessmark::zt {

struct SettingsForm {
    enum Tab { kDetailsTab, kDatasetTab, kCctTab, kMdbTab, kId003Tab, kGeneralTab, kUpdateTab };

    explicit SettingsForm(QWidget* window);

    /// Covers the tabs with the start frame, or takes it away.
    void show_start_frame(bool shown) const;
    /// The identity of the device, and the tabs of the interfaces that it has.
    void show_details(const DeviceSettings& device) const;
    void announce_interface(const QString& name) const;
    /// Turns to the tab of a box and gives it the focus.
    void show_box(Field field) const;
    /// Leaves only the tab that shows the update usable.
    void lock_tabs(bool locked) const;

    ChannelForm channels{kDeviceEditor};
    OptionForm options;
    QWidget* frameStart;
    QLabel* lblStart;
    QProgressBar* prg1;
    QLabel* lblDesc;
    PageTabs* SSTab1;
    QTreeWidget* lvDetails;
    QTreeWidget* lv1;
    QLabel* next_interface;
    QLabel* lblPrg1;
    QProgressBar* prg2;
    QPushButton* bttnUpdate;
    QPushButton* bttnExit;

private:
    void add_pages();

    QStackedLayout* frames_;
};

/// Fills a list with the counters of a block of device statistics.
void FormatStatData(ByteView data, QTreeWidget* list, bool little_endian);

}  // namespace tessmark::zt
