/*
 * Builds the controls for choosing a colour by three bars, and converts between the bars and
 * BezelLevels. The window gets two stacked pages, a status text and the controls, between which
 * show_status switches. The bars hold the levels; the preview box and the numbers are copies that
 * UpdateColourDisplay refreshes. Nothing is connected here, so the owner has to call it when a bar
 * moves.
 */
#include "options/settings/ui/bezel_form.h"

#include <QGridLayout>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zt {
namespace {

struct Primary {
    const char* swatch;
    Text name;
    Qt::GlobalColor colour;
};

// The order is that of the levels: entry i describes sb1[i], and levels() is unpacked as red,
// green, blue.
constexpr Primary kPrimaries[] = {{"pctRed", Text::BezelRed, Qt::red},
                                  {"pctGreen", Text::BezelGreen, Qt::green},
                                  {"pctBlue", Text::BezelBlue, Qt::blue}};

QFrame* colour_box(const QString& name, const QColor& colour) {
    auto* box = named<QFrame>(name);
    box->setFrameShape(QFrame::Box);
    // Without this a child frame would not paint its Window colour, and the box would show its
    // parent's background.
    box->setAutoFillBackground(true);
    set_colour(box, QPalette::Window, colour);
    return box;
}

}  // namespace

BezelForm::BezelForm(QWidget* window)
    : picColour(colour_box("picColour", Qt::black)),
      steady(named<QRadioButton>("opFlash0", GetString(Text::BezelSteady))),
      flash(named<QRadioButton>("opFlash1", GetString(Text::BezelFlash))),
      bttnApply(named<QPushButton>("bttnApply", GetString(Text::ApplyChanges))),
      bttnCancel(named<QPushButton>("bttnCancel", GetString(Text::OptionsCancel))),
      frames_(new QStackedLayout(window)) {
    // Lets the box take the focus by Tab as well as by a click, so that it can receive keys.
    picColour->setFocusPolicy(Qt::StrongFocus);
    picColour->setMinimumSize(window->fontMetrics().height() * QSize(13, 13));
    steady->setChecked(true);
    auto* preview = new QVBoxLayout;
    preview->addWidget(picColour, 1);
    preview->addLayout(button_row({}, {steady, flash}));
    auto* row = new QHBoxLayout;
    row->addLayout(bars());
    row->addSpacing(window->fontMetrics().height() / 2);
    row->addLayout(preview, 1);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addLayout(row);
    column->addLayout(button_row({bttnApply, bttnCancel}));

    QLabel* lblStatus = plain_label("lblStatus", GetString(Text::GettingValidatorData));
    lblStatus->setAlignment(Qt::AlignCenter);
    set_bold(lblStatus);
    auto* Frame1 = named<QFrame>("Frame1");
    (new QVBoxLayout(Frame1))->addWidget(lblStatus);
    // The order of these two calls fixes the page numbers that show_status uses: 0 for the status,
    // 1 for the controls. The first page added is current, so the status shows until it is taken
    // away.
    frames_->addWidget(Frame1);
    frames_->addWidget(content);
}

QLayout* BezelForm::bars() {
    auto* grid = new QGridLayout;
    // picColour is made in the constructor's initialisers, before bars() runs, so its font can
    // serve as the unit of size.
    const int unit = picColour->fontMetrics().height();
    for (int i = 0; i < std::ssize(sb1); ++i) {
        const QString index = QString::number(i);
        const QString name = GetString(kPrimaries[i].name);
        QFrame* swatch = colour_box(kPrimaries[i].swatch, kPrimaries[i].colour);
        swatch->setFixedSize(2 * unit, unit);
        sb1[i] = named<QScrollBar>("sb1" + index, Qt::Vertical);
        // This range is what makes the narrowing cast in levels() lossless.
        sb1[i]->setRange(0, UINT8_MAX);
        sb1[i]->setFocusPolicy(Qt::StrongFocus);
        sb1[i]->setAccessibleName(name);
        // The text matches the bar's initial value of 0. A bar that is later set to 0 again
        // reports no change, so the label has to be right from the start.
        lblCol[i] = plain_label("lblCol" + index, "0");
        int row = 0;
        for (QWidget* control :
             QWidgetList{plain_label("lblPrimary" + index, name), swatch, sb1[i], lblCol[i]}) {
            grid->addWidget(control, row++, i, Qt::AlignHCenter);
        }
        grid->setColumnMinimumWidth(i, 3 * unit);
    }
    // Row 2 holds the bars, after caption and swatch, so they take up the spare height.
    grid->setRowStretch(2, 1);
    return grid;
}

BezelLevels BezelForm::levels() const {
    BezelLevels levels{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i] = static_cast<std::uint8_t>(sb1[i]->value());
    }
    return levels;
}

void BezelForm::set_levels(const BezelLevels& levels) const {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Each bar whose value really changes emits valueChanged, so a connected display may be
        // refreshed up to three times and show mixed colours in between.
        sb1[i]->setValue(levels[i]);
    }
}

void BezelForm::UpdateColourDisplay() const {
    const auto [red, green, blue] = levels();
    set_colour(picColour, QPalette::Window, QColor(red, green, blue));
    for (std::size_t i = 0; i < sb1.size(); ++i) {
        lblCol[i]->setNum(sb1[i]->value());
    }
}

}  // namespace tessmark::zt
