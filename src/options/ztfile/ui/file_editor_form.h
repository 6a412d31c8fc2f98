#pragma once

#include <QPushButton>

#include "options/channeltree/ui/channel_form.h"

namespace tessmark::zt {

struct FileEditorForm {
    enum Tab { kOpenTab, kChannelTab, kCctTab, kMdbTab, kGeneralTab, kSaveTab };
    static constexpr int kPulseBoxes = 3;

    explicit FileEditorForm(QWidget* window);

    void offer_tab(Tab tab, bool offered) const;
    void offer_pulses(bool offered) const;
    void offer_id003(bool offered) const;

    ChannelForm channels{kFileEditor};
    PageTabs* SSTab1;
    QPushButton* bttnOpenFile;
    /// High, low and multiplier.
    std::array<QLabel*, kPulseBoxes> lblPulse{};
    std::array<QLineEdit*, kPulseBoxes> txtPulse{};
    QTreeWidget* lvInterfaces;
    QLabel* id003_caption;
    QLabel* lblSave;
    QPushButton* next;
    QPushButton* previous;
    QPushButton* exit;
    QPushButton* bttnSaveDataset;

private:
    QLayout* pulse_layout();
    void add_pages();
};

}  // namespace tessmark::zt
