#include "options/note_validator/ui/pulse_panel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "options/note_validator/entry_rules.h"
#include "options/note_validator/ui/pulse_diagram.h"
#include "options/note_validator/ui/up_down.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zr {
namespace {

/// In the order of record::kQuenbyModes.
constexpr std::array kQuenbyCaptions{Text::Quenby75WithAuthentication,
                                     Text::Quenby50WithoutAuthentication,
                                     Text::Quenby75WithoutAuthentication};

}  // namespace

PulsePanel::PulsePanel(const TabContext& context, std::function<void(QLineEdit*)> ask_low_width)
    : OptionTab(context),
      txtLowPulse(width_box("txtLowPulse", entries().PulseLowTime, Text::LowPulseTooLarge)),
      txtHighPulse(width_box("txtHighPulse", entries().PulseHighTime, Text::HighPulseTooLarge)),
      Picture1(named<PulseDiagram>("Picture1")) {
    auto* grid = new QGridLayout;
    const std::array<std::pair<Text, QLineEdit*>, 2> rows{
        {{Text::LowPulseWidth, txtLowPulse}, {Text::HighPulseWidth, txtHighPulse}}};
    for (int row = 0; const auto& [caption, box] : rows) {
        grid->addWidget(plain_label(element("lblData", row), GetString(caption)), row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(new UpDown(element("UpDown2", row), box, 1, kHighestByte), row, 2);
        ++row;
    }
    grid->addWidget(Picture1, 0, 3, 2, 1);
    grid->setColumnStretch(3, 1);
    Frame11 =
        frame("Frame11", GetString(Text::QuenbyOptions), quenby_options(std::move(ask_low_width)));
    Frame11->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(frame("Frame1", GetString(Text::PulseOutputFrame), grid));
    layout->addWidget(Frame11);
}

QLineEdit* PulsePanel::width_box(const QString& name, QString& entry, Text too_large) {
    QLineEdit* width = bound_box(name, kByteDigits, entry, [this, too_large](QLineEdit* box) {
        if (box_number(box->text()) > kHighestByte) {
            prompts().warn(GetString(too_large));
            box->clear();
        }
        Picture1->DisplayPulse(box_byte(txtLowPulse->text()), box_byte(txtHighPulse->text()));
    });
    width->setMaxLength(kByteDigits);
    return unsigned_only(width);
}

QLayout* PulsePanel::quenby_options(std::function<void(QLineEdit*)> ask_low_width) {
    auto* modes = new QVBoxLayout;
    for (std::size_t index = 0; index < kQuenbyCaptions.size(); ++index) {
        Option1.push_back(
            named<QRadioButton>(element("Option1", index), GetString(kQuenbyCaptions[index])));
        modes->addWidget(Option1.back());
        on_change(Option1.back(),
                  [this, index] { entries().quenby_mode = record::kQuenbyModes.at(index); });
    }
    auto* bttnSetNonQuenbyPulse =
        named<QPushButton>("bttnSetNonQuenbyPulse", GetString(Text::SetNonQuenbyPulseWidth));
    on_change(bttnSetNonQuenbyPulse, [this, ask = std::move(ask_low_width)] {
        ask(txtLowPulse);
        entries().quenby_mode.reset();
        show_details();
    });
    auto* row = new QHBoxLayout;
    row->addLayout(modes, 1);
    row->addWidget(bttnSetNonQuenbyPulse, 0, Qt::AlignBottom);
    return row;
}

void PulsePanel::show_details() {
    Picture1->DisplayPulse(box_byte(entries().PulseLowTime), box_byte(entries().PulseHighTime));
    Frame11->setVisible(has().quenby);
    show_choice(Option1, record::kQuenbyModes, entries().quenby_mode);
}

}  // namespace tessmark::zr
