/*
 * Shows the calibration after an initialisation as a coloured verdict, with a table that folds out
 * beside it. DisplayCalibrationData and clear both change table_ first and the banner last,
 * because the banner also decides from table_ whether there is anything to export. The kind of
 * hardware is looked at once, in the constructor, which picks the column headings and hides the
 * export and unfolding buttons for sync hardware.
 */
#include "diagnostics/ui/automatic/calibration_results_window.h"

#include <algorithm>

#include <QBoxLayout>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "diagnostics/automatic/calibration_values.h"
#include "diagnostics/ui/lists.h"
#include "diagnostics/ui/verdict_marks.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {
namespace {

constexpr int kRows = 20;
constexpr int kArrows = 16;

/// A tall, narrow button whose characters stand one below the other.
class EdgeButton : public QPushButton {
public:
    EdgeButton() { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum); }

    QSize sizeHint() const override {
        // One and a half lines wide and 17 high, which is the 16 arrows and one line to spare. A
        // font height of 16 gives 3 * 16 / 2 = 24 by 34 * 16 / 2 = 272 pixels.
        return QSize(3, 2 * (kArrows + 1)) * fontMetrics().height() / 2;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QStyleOptionButton option;
        initStyleOption(&option);
        // Splitting at the empty string yields single characters, plus empty parts at both ends
        // that are skipped. Only the copy for drawing gets line breaks; text() stays as it was
        // set.
        option.text = text().split("", Qt::SkipEmptyParts).join('\n');
        QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
    }
};

// Either kind of hardware gets ten columns, with the three after the path values differing.
QStringList calibration_headings(bool sync_hardware) {
    QStringList headings = GetStrings({Text::CalibrationSensor, Text::CalibrationPaperTarget,
                                       Text::CalibrationPaperAchieved, Text::CalibrationPathTarget,
                                       Text::CalibrationPathAchieved});
    if (sync_hardware) {
        headings << GetStrings({Text::GainFirstStage, Text::GainSecondStage, Text::GainTotal});
    } else {
        headings << GetString(Text::CalibrationInitialPwm) << GetString(Text::CalibrationWorkingPwm)
                 << GetString(Text::CalibrationAdc);
    }
    return headings << GetString(Text::CalibrationClearHeading)
                    << GetString(Text::CalibrationDetect);
}

}  // namespace

frmCalibrationResults::frmCalibrationResults(const TestBench& bench, Workspace& workspace)
    : WorkWindow(bench.session, workspace, "frmCalibrationResults"),
      bench_(bench),
      frmPassFail(named<QWidget>("frmPassFail")),
      lblPassFail(plain_label("lblPassFail")),
      bttnExportAsCSV(named<QPushButton>("bttnExportAsCSV", GetString(Text::ExportDataAsCsv))),
      cmdexpand(named<EdgeButton>("cmdexpand")),
      lv2(value_list("lv2", calibration_headings(bench.layout.is_sync()), kRows)) {
    setWindowTitle(GetString(Text::InitialisationResults));
    set_fixed_border();
    auto* bttnClose = named<QPushButton>("bttnClose", GetString(Text::Close));
    // Size and weight are set before the verdicts are measured below, or the widths would be too
    // small.
    lblPassFail->setFont(enlarged_font(this, 2));
    set_bold(lblPassFail);
    frmPassFail->setAutoFillBackground(true);
    const int line = fontMetrics().height();
    // Room for the longest verdict, whichever is shown.
    int verdicts = 0;
    for (const Text verdict : {Text::CalibrationPass, Text::CalibrationFail, Text::ResultNoTest}) {
        verdicts =
            std::max(verdicts, lblPassFail->fontMetrics().horizontalAdvance(GetString(verdict)));
    }
    // With a line of 16, a title of 150 and a longest verdict of 200 pixels, the width is the
    // larger of 150 + 80 and 200 + 32, so 232, and the height 96.
    frmPassFail->setMinimumSize(
        std::max(fontMetrics().horizontalAdvance(windowTitle()) + line * 5, verdicts + line * 2),
        line * 6);
    (new QVBoxLayout(frmPassFail))->addWidget(lblPassFail, 0, Qt::AlignCenter);

    auto* summary = new QVBoxLayout;
    summary->addWidget(frmPassFail);
    summary->addStretch();
    summary->addWidget(bttnExportAsCSV);
    summary->addWidget(bttnClose);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(summary);
    layout->addWidget(cmdexpand);
    layout->addWidget(lv2);
    // Brings the button's arrows and the table into line with the folded state before the window
    // is shown.
    set_expanded(false);
    cmdexpand->setHidden(bench.layout.is_sync());
    bttnExportAsCSV->setHidden(bench.layout.is_sync());

    set_default_buttons(bttnClose, bttnClose);
    on_click(bttnClose, [this] { unload(); });
    on_click(bttnExportAsCSV, [this] { export_calibration(prompts(), table_); });
    on_click(cmdexpand, [this] {
        // A layout normally adjusts at a later event. activate() does it at once, so place_frame()
        // finds the new size. The "this" is needed because the local variable layout hides the
        // method.
        set_expanded(!Expanded);
        this->layout()->activate();
        place_frame();
    });
}

void frmCalibrationResults::DisplayCalibrationData() {
    // Kept as a member so that the export writes the same rows that the list shows.
    table_ = calibration_table(bench_.layout);
    fill_list(lv2, table_);
    show_banner(calibration_verdict(bench_.layout));
}

void frmCalibrationResults::clear() {
    table_.clear();
    lv2->clear();
    show_banner(Verdict::NotTested);
}

void frmCalibrationResults::show_banner(Verdict verdict) {
    const bool judged = verdict != Verdict::NotTested;
    set_colour(frmPassFail, QPalette::Window, lamp_colour(verdict));
    set_colour(frmPassFail, QPalette::WindowText, Qt::black);
    // Every verdict except Pass gets the failure caption here; NotTested is sorted out by `judged`
    // below.
    const QString caption =
        GetString(verdict == Verdict::Pass ? Text::CalibrationPass : Text::CalibrationFail);
    lblPassFail->setText(judged ? caption : GetString(Text::ResultNoTest));
    // After clear() the table is empty, so there is nothing to export.
    bttnExportAsCSV->setEnabled(!table_.empty());
}

// The arrows point the way the table will move at the next click. The list is only hidden, so its
// rows survive folding.
void frmCalibrationResults::set_expanded(bool expanded) {
    Expanded = expanded;
    cmdexpand->setText(QString(kArrows, expanded ? '<' : '>'));
    lv2->setVisible(expanded);
}

}  // namespace tessmark::diagnostics
