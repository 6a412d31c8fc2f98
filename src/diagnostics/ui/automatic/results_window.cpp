/*
 * Shows a test report as a list of verdicts beside two diagrams. The constructor settles the
 * column widths before there are any rows; DisplayTestResults then builds a fresh report from the
 * bench, fills and marks the list, and gives the report's lamps to the diagrams. The bench is held
 * by reference and must outlive the window.
 */
#include "diagnostics/ui/automatic/results_window.h"

#include <QBoxLayout>
#include <QPushButton>

#include "diagnostics/ui/automatic/diagrams.h"
#include "diagnostics/ui/lists.h"
#include "diagnostics/ui/verdict_marks.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {
namespace {

// The height that the list asks for, in rows; it can become smaller and scroll.
constexpr int kMostRows = 25;
constexpr int kVerdictColumn = 1;
/// In the order of Verdict.
constexpr std::array kVerdictTexts{Text::ResultNoTest, Text::ResultOk, Text::ResultFail};

}  // namespace

frmDiagResults::frmDiagResults(const TestBench& bench, Workspace& workspace)
    : WorkWindow(bench.session, workspace, "frmDiagResults"),
      bench_(bench),
      lvRes(value_list("lvRes", {GetString(Text::ColumnSensor), GetString(Text::ColumnTestResult)},
                       kMostRows)),
      Picture1(named<Diagram>("Picture1", Diagram::Subject::NotePath)),
      Picture2(named<Diagram>("Picture2", Diagram::Subject::Stacker)) {
    set_fixed_border();
    auto* bttnclose = named<QPushButton>("bttnclose", GetString(Text::Close));
    const int line = fontMetrics().height();
    int widest = lvRes->columnWidth(0);
    // Motor captions come from the bench and may be longer than the usual names, so the first
    // column makes room for them up front. A caption set after this point is only allowed for when
    // the rows are filled.
    for (const MotorTestResult& motor : bench.results.MotorResults) {
        widest = std::max(widest, fontMetrics().horizontalAdvance(motor.Caption) + line);
    }
    lvRes->setColumnWidth(0, widest);
    // Room for the widest verdict as it is marked, so that the window's size is known before the
    // rows are.
    QTreeWidgetItem* sample = add_row(lvRes, {});
    // Each text takes its turn in the same temporary row. As widen_to_contents never narrows a
    // column, the widest one decides.
    for (const Text verdict : kVerdictTexts) {
        sample->setText(kVerdictColumn, GetString(verdict));
        mark_cell(sample, kVerdictColumn, Verdict::Fail);
        widen_to_contents(lvRes);
    }
    // Deleting the item also takes it out of the list.
    delete sample;
    const int verdicts = lvRes->columnWidth(kVerdictColumn) + line;
    lvRes->setColumnWidth(kVerdictColumn, verdicts);
    lvRes->setMinimumWidth(std::max(widest + line * 10, widest + verdicts + line * 2));
    lvRes->headerItem()->setTextAlignment(kVerdictColumn, Qt::AlignLeft | Qt::AlignVCenter);

    auto* diagrams = new QVBoxLayout;
    diagrams->addWidget(Picture1, 1);
    diagrams->addWidget(Picture2);
    auto* upper = new QHBoxLayout;
    upper->addWidget(lvRes);
    upper->addLayout(diagrams);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(button_row({bttnclose}));

    set_default_buttons(bttnclose, bttnclose);
    on_click(bttnclose, [this] { unload(); });
}

void frmDiagResults::clear() {
    lvRes->clear();
    Picture1->show_lamps({});
    Picture2->show_lamps({});
}

void frmDiagResults::DisplayTestResults() {
    setWindowTitle(GetString(Text::DeviceCaption).arg(bench_.DeviceText).arg(bench_.DeviceSerial));
    const TestReport report = report_of(bench_.layout, bench_.results);
    Table table;
    for (const ReportRow& row : report.rows) {
        // The verdict's number is the index into kVerdictTexts, so the two orders must stay the
        // same; a number beyond the table throws.
        table.push_back({row.text, GetString(kVerdictTexts.at(static_cast<int>(row.verdict)))});
    }
    fill_list(lvRes, table);
    // fill_list adds the rows in the order of the report, so a row's number finds its item.
    for (int number = 0; number < std::ssize(report.rows); ++number) {
        const ReportRow& row = report.rows[number];
        QTreeWidgetItem* item = lvRes->topLevelItem(number);
        mark_cell(item, kVerdictColumn, row.verdict);
        // fill_list has centred this column; the verdicts go back to the left, under their
        // heading.
        item->setTextAlignment(kVerdictColumn, Qt::AlignLeft | Qt::AlignVCenter);
        // A failed flap keeps the normal colour for its name; only its verdict cell is marked.
        if (row.verdict == Verdict::Fail && row.LampIndex != Element::Flap) {
            item->setForeground(0, legible(kFailColour));
        }
    }
    // The marked verdicts are bold, and wider.
    widen_to_contents(lvRes);
    // Both get all the lamps, and each diagram picks out its own.
    Picture1->show_lamps(report.lamps);
    Picture2->show_lamps(report.lamps);
    Picture2->setVisible(bench_.layout.StackerFitted);
}

}  // namespace tessmark::diagnostics
