/*
 * Creates the controls of the sensor window and lays them out in the window it is given. The
 * constructor makes most of them in its initialisers, and the make_ methods then put them into
 * three frames, side by side above a foot with the buttons, verdict picture and advice. Signals
 * are not connected here: the window's own class does that through the public pointers. Qt's
 * parent widgets own the controls once they are in a layout.
 */
#include "diagnostics/ui/manual/sensors_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "diagnostics/manual/lens_response.h"
#include "diagnostics/ui/lists.h"
#include "diagnostics/ui/manual/advice_panel.h"
#include "diagnostics/ui/manual/reading_views.h"
#include "diagnostics/ui/verdict_marks.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {
namespace {

constexpr int kPlotsPerColumn = 6;
// Starts both the text field and the scroll bar, so they agree before any signal links them.
constexpr int kInitialDrive = 40;

// The pieces are joined with nothing between them, so any space has to be part of the texts.
QString advice() {
    QString text;
    for (const Text piece :
         {Text::AdviceSensorsFailed, Text::AdviceCheckNotePath, Text::AdviceCheckLenses,
          Text::AdviceRunAgain, Text::AdviceIfStillFailing, Text::AdviceReturnForRepair}) {
        text += GetString(piece);
    }
    return text;
}

}  // namespace

SensorsForm::SensorsForm(QWidget* window)
    : lv2(report_list("lv2")),
      pictures(new VerdictPictures),
      frameFail(new AdvicePanel(advice(), GetString(Text::OptionsOk))),
      bttnTest(named<QPushButton>("bttnTest", GetString(Text::SensorResponseRun))),
      bttnExit(named<QPushButton>("bttnExit", GetString(Text::SensorResponseExit))),
      lv1(plain_list("lv1")),
      Picture1(named<SensorLevel>("Picture1")),
      txtPWM(named<QLineEdit>("txtPWM", QString::number(kInitialDrive))),
      UpDown1(named<QScrollBar>("UpDown1", Qt::Vertical)),
      chkRamp(named<QCheckBox>("chkRamp", GetString(Text::RampPwm))),
      bttnHalt(named<QPushButton>("bttnHalt", GetString(Text::SensorsStop))) {
    auto* frames = new QHBoxLayout;
    frames->addWidget(make_plots());
    frames->addWidget(make_results());
    frames->addWidget(make_live_view());

    QBoxLayout* foot = button_row({bttnTest, bttnExit}, {pictures, frameFail});
    // Gives the advice panel stretch, so its text gets spare width, while the buttons keep to the
    // bottom of a row that the panel may make taller.
    foot->setStretchFactor(frameFail, 1);
    foot->setAlignment(bttnTest, Qt::AlignBottom);
    foot->setAlignment(bttnExit, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(window);
    layout->addLayout(frames);
    layout->addLayout(foot);
}

QWidget* SensorsForm::make_plots() {
    auto* Frame2 = named<QGroupBox>("Frame2", GetString(Text::TestSensorFunction));
    auto* grid = new QGridLayout(Frame2);
    grid->setHorizontalSpacing(Frame2->fontMetrics().height());
    // The slot is the index in Picture2 as well as the sensor's number, and frmSensors finds the
    // plot by it.
    for (int slot = 0; slot < kLensSensors; ++slot) {
        Picture2[slot] =
            named<SensorPlot>(QString("Picture2_%1").arg(slot), make_sensor(slot).long_name());
        // Fills the grid column by column: slot 5 goes to row 5 of column 0, and slot 7 to row 1
        // of column 1.
        grid->addWidget(Picture2[slot], slot % kPlotsPerColumn, slot / kPlotsPerColumn);
    }
    return Frame2;
}

QWidget* SensorsForm::make_results() {
    auto* Frame3 = named<QGroupBox>("Frame3", GetString(Text::ColumnTestResult));
    lv2->setMinimumWidth(lv2->fontMetrics().height() * 12);
    (new QVBoxLayout(Frame3))->addWidget(lv2);
    return Frame3;
}

QWidget* SensorsForm::make_live_view() {
    // Rows are added in slot order because frmSensors takes the index of the clicked row as the
    // slot.
    for (int slot = 0; slot < kLensSensors; ++slot) {
        const Sensor sensor = make_sensor(slot);
        add_row(lv1, {sensor.long_name()})
            ->setIcon(0, led_icon(static_cast<LedColour>(sensor.LedColourIndex)));
    }
    UpDown1->setRange(0, kHighestDrive);
    UpDown1->setValue(kInitialDrive);
    // A vertical scroll bar has its lowest value at the top. Inverted, it has 0 at the bottom,
    // like the level beside it.
    UpDown1->setInvertedAppearance(true);
    UpDown1->setInvertedControls(false);

    auto* Frame1 = named<QGroupBox>("Frame1");
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(lv1, 0, 0, 1, 2);
    grid->addWidget(Picture1, 0, 2);
    grid->addWidget(UpDown1, 0, 3);
    grid->addWidget(txtPWM, 1, 0);
    grid->addWidget(chkRamp, 1, 1);
    grid->addWidget(bttnHalt, 1, 2, 1, 2);
    // The frame is hidden but its controls exist, since frmSensors connects to them.
    Frame1->hide();
    return Frame1;
}

}  // namespace tessmark::diagnostics
