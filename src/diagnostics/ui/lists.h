#pragma once

#include <QTreeWidget>

#include "diagnostics/calibration_export.h"
#include "diagnostics/verdict.h"
#include "widgets/controls.h"

/// The lists of the diagnostics windows.
namespace tessmark::diagnostics {

/// A list of one column, without a heading.
QTreeWidget* plain_list(const QString& name);
/// The same, for lines that a long translation may make wider than the list: they widen its
/// column, and the list scrolls, rather than be cut short.
QTreeWidget* report_list(const QString& name);

QTreeWidgetItem* add_row(QTreeWidget* list, const QStringList& cells);
/// Adds a row with the sign of its verdict.
QTreeWidgetItem* add_result(QTreeWidget* list, const ResultRow& row);

/// A list with a name and then numbers in each row. It asks to be as wide as its columns and as
/// high as `rows` rows, and gives way to a small screen down to its first column and a few rows.
ListView* value_list(const QString& name, const QStringList& headings, int rows);
/// Replaces the rows of a value list.
void fill_list(QTreeWidget* list, const Table& table);
/// Widens each column that is narrower than a text of its rows; narrows none.
void widen_to_contents(QTreeWidget* list);

}  // namespace tessmark::diagnostics
