#pragma once

#include "options/settings/device_read.h"
#include "options/settings/ui/option_form.h"
#include "widgets/input_events.h"

namespace tessmark::zt {

/// The behaviour of an OptionForm. Each control changes the settings, and all are then set from
/// those.
class OptionEditors {
public:
    struct Host {
        DeviceSettings& device;
        Environment& environment;
        HandlerRunner run;
        std::function<void()> changed;
        /// With the name of the interface that the user has checked.
        std::function<void(const QString&)> interface_chosen;
    };

    OptionEditors(const OptionForm& form, Host host);

    /// Fills the lists and the controls after a read.
    void show_device();
    /// Lists the used channels for the Ledger Box, after they may have changed.
    void show_ledger_channels();

private:
    void connect_checks();
    void connect_boxes();
    void connect_checked_boxes();
    void connect_lists();
    void connect_des_key();

    template <class Sender, class Signal>
    void on(Sender* sender, Signal signal, const char* event,
            const std::function<void()>& handler) {
        QObject::connect(sender, signal, &events_, named_handler(sender, event, handler));
    }
    std::function<void()> named_handler(QObject* control, const char* event,
                                        std::function<void()> handler);

    void option_clicked(Option option);
    void cmdSetPin_Click();
    void check_box(Field field, bool may_be_empty);
    void replace_text(Field field, const QString& text);
    void lvIFList_ItemCheck(int row);
    void show_checked_interface();
    void txtDESKey_KeyUp(std::size_t index);
    void show_change();

    const OptionForm& form_;
    Host host_;
    ZTSettingsRecord& record_;
    OptionState& state_;
    /// A message about a box takes the focus from it, which must not count as leaving it.
    bool checking_box_ = false;
    InputEvents events_;
};

}  // namespace tessmark::zt
