/*
 * Lists the calibration data of a validator and lets the user renew, reinitialise or export it.
 * The constructor builds the controls, and Form_Load starts the first load. The work is done by
 * data_, which reports back through the view methods at the end of the file: rows to show, whether
 * to offer bttnGetData, whether to show the waiting notice. Both NewData and
 * bttnReinitialise_Click disable the export button first and set it again from the table as they
 * leave.
 */
#include "diagnostics/ui/manual/calibration_window.h"

#include <QBoxLayout>
#include <QProgressBar>
#include <QPushButton>

#include "base/scope_exit.h"
#include "diagnostics/ui/lists.h"
#include "diagnostics/ui/verdict_marks.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {
namespace {

constexpr int kRows = 21;
constexpr int kStatusColumn = 5;

// Starts from the cell's own font, so bold and underline are added to what the list has set. The
// mark therefore does not rest on colour alone.
void mark_out_of_range(QTreeWidgetItem* row, int column) {
    QFont letters = row->font(column);
    letters.setBold(true);
    letters.setUnderline(true);
    row->setFont(column, letters);
    row->setForeground(column, legible(kFailColour));
}

/// Widens the status column, and the list with it, for the longer verdict in bold beside its mark.
/// The window's size is thus known before the rows are.
ListView* with_status_column_fitted(ListView* list) {
    const int before = list->columnWidth(kStatusColumn);
    // A temporary row is measured because it carries the same mark as a real failed row. Deleting
    // the item also takes it out of the list.
    QTreeWidgetItem* sample = add_row(list, {});
    mark_cell(sample, kStatusColumn, Verdict::Fail);
    int needed = 0;
    for (const Text verdict : {Text::CalibrationPass, Text::CalibrationFail}) {
        sample->setText(kStatusColumn, GetString(verdict));
        // Each call replaces the column's width, so the larger result is kept by hand: widths of
        // 80 and then 70 leave needed at 80.
        list->resizeColumnToContents(kStatusColumn);
        needed = std::max(needed, list->columnWidth(kStatusColumn));
    }
    delete sample;
    needed += list->fontMetrics().horizontalAdvance('0') * 2;
    list->setColumnWidth(kStatusColumn, std::max(before, needed));
    // The list grows by what the column gained. With before 60 and needed 85 the column becomes 85
    // and the list 25 wider; with before 100 the column stays at 100 and the list grows by 0.
    list->set_preferred_size(list->sizeHint() + QSize(std::max(0, needed - before), 0));
    return list;
}

QWidget* waiting_notice() {
    auto* notice = named<QWidget>("frInfo");
    auto* activity = new QProgressBar;
    // An empty range makes QProgressBar show endless activity instead of a percentage.
    activity->setRange(0, 0);
    auto* layout = new QVBoxLayout(notice);
    layout->addWidget(plain_label("lblInfo", GetString(Text::WaitingForCalibrationData)));
    layout->addWidget(activity);
    notice->hide();
    return notice;
}

}  // namespace

// data_ receives *this before the list and buttons below it are set, so no view method may be
// called until construction is over. The notice is laid out on the list's viewport and so appears
// over the rows.
frmCalibration::frmCalibration(const TestContext& context, SensorSlots& CalibrationSensors)
    : TestWindow(context, "frmCalibration", GetString(Text::CalibrationDataTitle)),
      data_(context.session, CalibrationSensors, *this),
      lv1(with_status_column_fitted(value_list(
          "lv1",
          GetStrings({Text::ColumnSensor, Text::PaperTgtColumn, Text::PaperAchColumn,
                      Text::CalibrationInitialPwm, Text::AdjustedPwm, Text::ColumnStatus}),
          kRows))),
      frInfo(waiting_notice()),
      bttnGetData(named<QPushButton>("bttnGetData", GetString(Text::CalibrationDataTitle))),
      bttnReinitialise(
          named<QPushButton>("bttnReinitialise", GetString(Text::ReinitialiseValidator))),
      bttnExport(named<QPushButton>("bttnExport", GetString(Text::ExportDataAsCsv))) {
    auto* bttnClose = named<QPushButton>("bttnClose", GetString(Text::Close));
    lv1->setMinimumWidth(lv1->minimumWidth() + fontMetrics().height() * 4);
    lv1->headerItem()->setTextAlignment(kStatusColumn, Qt::AlignLeft | Qt::AlignVCenter);
    (new QVBoxLayout(lv1->viewport()))->addWidget(frInfo, 0, Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lv1);
    layout->addLayout(button_row({bttnExport, bttnClose}, {bttnReinitialise, bttnGetData}));
    // Stays hidden until data_ calls offer_get_data(true).
    bttnGetData->hide();
    // Offered once there is a table: a load that is refused leaves none.
    bttnExport->setEnabled(false);

    set_default_buttons(nullptr, bttnClose);
    on_device_click(bttnGetData, [this] { NewData(); });
    on_device_click(bttnReinitialise, [this] { bttnReinitialise_Click(); });
    on_click(bttnExport, [this] { export_calibration(prompts(), data_.table()); });
    on_click(bttnClose, [this] { unload(); });
}

void frmCalibration::Form_Load() {
    handle("NewData", PortUse::RefuseWhenBusy, [this] { NewData(); });
}

void frmCalibration::NewData() {
    const BusyPointer busy;
    // Runs on each way out, an exception included, so the export button follows the table as the
    // load left it.
    const ScopeExit offer([this] { offer_export(); });
    bttnExport->setEnabled(false);
    data_.NewData();
}

void frmCalibration::bttnReinitialise_Click() {
    const ScopeExit offer([this] { offer_export(); });
    bttnExport->setEnabled(false);
    bttnReinitialise->setEnabled(false);
    // The button is off during the call and comes back only if reinitialise returns true.
    bttnReinitialise->setEnabled(data_.reinitialise());
}

void frmCalibration::offer_export() {
    // The list is empty during a renewal and after one that failed, and an export would then
    // replace the chosen file with nothing.
    bttnExport->setEnabled(!data_.table().empty());
}

// The text comes from data_.table() and the marks from rows, matched by position: row n marks item
// n, so both must have the same order.
void frmCalibration::show_rows(const std::vector<CalibrationRow>& rows) {
    fill_list(lv1, data_.table());
    for (int number = 0; number < std::ssize(rows); ++number) {
        QTreeWidgetItem* item = lv1->topLevelItem(number);
        // Column 0 holds the sensor, so the values start at 1; the third value, for example, is
        // marked in column 3.
        int column = 1;
        for (const CalibrationValue& cell : rows[number].values) {
            if (cell.out_of_range) {
                mark_out_of_range(item, column);
            }
            ++column;
        }
        mark_cell(item, kStatusColumn, verdict_of(rows[number].passed));
        item->setTextAlignment(kStatusColumn, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void frmCalibration::offer_get_data(bool offered) {
    bttnGetData->setVisible(offered);
}

void frmCalibration::show_waiting(bool waiting) {
    frInfo->setVisible(waiting);
}

}  // namespace tessmark::diagnostics
