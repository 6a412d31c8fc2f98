#pragma once

#include "options/note_validator/channel_edits.h"
#include "options/note_validator/ui/option_tab.h"
#include "widgets/input_events.h"

class QComboBox;
class QTreeWidget;

namespace tessmark::zr {

/// The validator, its dataset, its pulses, and the channels with their faces.
class ChannelTab : public OptionTab {
public:
    /// `FormatDisplay` shows the options again on all tabs, after a channel edit.
    ChannelTab(const TabContext& context, OptionTab* pulse_panel, Handler FormatDisplay);

private:
    QLayout* channel_editor();
    void connect_channel_editor();
    void show_details() override;
    void show_tree(NodeWording wording);
    void clear_choices();

    void Combo1_Click();
    void Combo2_Click();
    bool try_move(int from, int to);
    void UpDatePulseDis();

    OptionTab* pulse_panel_;
    Handler format_display_;
    ValidatorFrame Frame2{"Frame2", "lblVersion", "lblSerial"};
    QLabel* lblCountryCode;
    QLabel* lblFaceNum;
    QTreeWidget* tv1;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QLineEdit* txtPulses;
    /// The position in `Combo1` that was chosen last. It outlives the choice itself.
    std::size_t SelectedChannelIndex = 0;
    InputEvents events_;
};

}  // namespace tessmark::zr
