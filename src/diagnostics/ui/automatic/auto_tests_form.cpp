/*
 * Builds the controls of the automatic test window and lays them out: tests, initialisation and
 * progress on the left, calibration values on the right, the exit button below. The constructor
 * first creates the controls and then places them, with two helpers for the tests frame and the
 * status bar. Once the layout is installed, the window owns the widgets, so the pointers are valid
 * only as long as it lives. No signals are connected here.
 */
#include "diagnostics/ui/automatic/auto_tests_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "diagnostics/ui/lists.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {
namespace {

constexpr int kMostSensors = 22;
// Beyond this many lines the text box drops its oldest ones, so a long run cannot fill the memory.
constexpr int kMostDetailLines = 2000;

}  // namespace

AutoTestsForm::AutoTestsForm(QWidget* window)
    : lv1(list_view("lv1", {GetString(Text::ColumnTest)})),
      chkContinue(named<QCheckBox>("chkContinue", GetString(Text::ContinueTestsIfPreviousFail))),
      Text1(plain_label("Text1")),
      bttnRun(named<QPushButton>("bttnRun", GetString(Text::AutoDiagnosticsRun))),
      bttnInit(named<QPushButton>("bttnInit", GetString(Text::AutoDiagnosticsInitialise))),
      bttnExit(named<QPushButton>("bttnExit", GetString(Text::AutoDiagnosticsExit))),
      List2(named<QListWidget>("List2")),
      lv2(value_list(
          "lv2",
          GetStrings({Text::ColumnSensor, Text::PaperTgtHeading, Text::PaperAchHeading,
                      Text::PathTgtHeading, Text::PathAchHeading, Text::CalibrationInitialPwm,
                      Text::CalibrationWorkingPwm, Text::AutoTestsAdcHeading,
                      Text::CalibrationClearHeading, Text::CalibrationDetect}),
          kMostSensors)),
      prg1(named<QProgressBar>("prg1")),
      List1(named<QPlainTextEdit>("List1")),
      reply_panel(plain_label("reply_panel")),
      problem_panel(plain_label("problem_panel")) {
    List2->setWordWrap(true);
    // A bar that comes later would wrap the lines anew, and push the last out of sight.
    List2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width hint is ignored, so a long progress line wraps instead of widening the whole left
    // column.
    List2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    List1->setMaximumBlockCount(kMostDetailLines);
    List1->setReadOnly(true);

    auto* Frame2 = named<QGroupBox>("Frame2", GetString(Text::InitialiseFrame));
    Frame2->setLayout(button_row({bttnInit}));
    auto* controls = new QVBoxLayout;
    controls->addWidget(make_tests_frame());
    controls->addWidget(Frame2);
    controls->addWidget(List2, 1);

    auto* upper = new QHBoxLayout;
    upper->addLayout(controls);
    upper->addWidget(lv2, 1);
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(upper, 1);
    layout->addWidget(List1);
    layout->addLayout(button_row({bttnExit}, {prg1}));
    layout->addWidget(make_status_bar());
    // Hidden explicitly, so that showing the window does not bring them up with the other
    // children.
    prg1->hide();
    List1->hide();
}

QWidget* AutoTestsForm::make_tests_frame() {
    // Sizes follow the font. With a line of 16 pixels the list is 96 high and at least 304 wide,
    // and Text1 is 16 * 5 / 2 = 40 high. The multiplication must come first, as 5 / 2 alone would
    // give 2.
    const int line = lv1->fontMetrics().height();
    lv1->setFixedHeight(line * 6);
    lv1->setMinimumWidth(line * 19);
    chkContinue->setChecked(true);
    Text1->setFrameStyle(QFrame::StyledPanel);
    Text1->setWordWrap(true);
    Text1->setIndent(line / 4);
    // The height is fixed, so a status text that wraps does not move the controls below it.
    Text1->setFixedHeight(line * 5 / 2);
    Text1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* Frame1 = named<QGroupBox>("Frame1", GetString(Text::DiagnosticTests));
    auto* layout = new QVBoxLayout(Frame1);
    layout->addWidget(lv1);
    layout->addWidget(chkContinue);
    layout->addWidget(Text1);
    layout->addLayout(button_row({bttnRun}));
    return Frame1;
}

QWidget* AutoTestsForm::make_status_bar() {
    auto* stb1 = named<QWidget>("stb1");
    stb1->setLayout(button_row({}, {reply_panel, problem_panel}));
    // Hiding the container is enough to hide both panels, which can still be given text.
    stb1->hide();
    return stb1;
}

}  // namespace tessmark::diagnostics
