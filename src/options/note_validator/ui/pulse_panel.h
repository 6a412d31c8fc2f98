#pragma once

#include "options/note_validator/ui/option_tab.h"

namespace tessmark::zr {

class PulseDiagram;

/// The pulse widths with their diagram, and the Quenby modes.
class PulsePanel : public OptionTab {
public:
    /// `ask_low_width` opens the dialog for the box that it is given.
    PulsePanel(const TabContext& context, std::function<void(QLineEdit*)> ask_low_width);

private:
    void show_details() override;
    QLineEdit* width_box(const QString& name, QString& entry, Text too_large);
    QLayout* quenby_options(std::function<void(QLineEdit*)> ask_low_width);

    QLineEdit* txtLowPulse;
    QLineEdit* txtHighPulse;
    PulseDiagram* Picture1;
    QGroupBox* Frame11;
    std::vector<QAbstractButton*> Option1;
};

}  // namespace tessmark::zr
