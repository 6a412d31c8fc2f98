#include "diagnostics/ui/lists.h"

#include <QHeaderView>
#include <QScrollBar>

#include "diagnostics/ui/verdict_marks.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {
namespace {

/// The longest sensor name, with some air.
constexpr int kNameWidth = 21;
constexpr int kRowPadding = 5;
/// What a list shows at the least, on a small screen.
constexpr int kFewestRows = 4;

int row_height(const QWidget* list) {
    return list->fontMetrics().height() + kRowPadding;
}

}  // namespace

QTreeWidget* plain_list(const QString& name) {
    QTreeWidget* list = list_view(name, {""});
    list->setHeaderHidden(true);
    return list;
}

QTreeWidgetItem* add_row(QTreeWidget* list, const QStringList& cells) {
    auto* item = new QTreeWidgetItem(list, cells);
    item->setSizeHint(0, {0, row_height(list)});
    return item;
}

QTreeWidgetItem* add_result(QTreeWidget* list, const ResultRow& row) {
    QTreeWidgetItem* item = add_row(list, {row.text});
    item->setIcon(0, verdict_icon(row.verdict));
    return item;
}

ListView* value_list(const QString& name, const QStringList& headings, int rows) {
    ListView* list = list_view(name, headings);
    list->setAlternatingRowColors(true);
    const QFontMetrics metrics = list->fontMetrics();
    const int letter = metrics.horizontalAdvance('0');
    int width = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < headings.size(); ++column) {
        const int heading = metrics.horizontalAdvance(headings[column]) + 2 * letter;
        list->setColumnWidth(column, std::max(heading, letter * (column == 0 ? kNameWidth : 6)));
        width += list->columnWidth(column);
        if (column > 0) {
            list->headerItem()->setTextAlignment(column, Qt::AlignCenter);
        }
    }
    const int rim = list->header()->sizeHint().height() + 2 * list->frameWidth();
    list->set_preferred_size({width, rows * row_height(list) + rim});
    list->setMinimumSize(list->columnWidth(0), kFewestRows * row_height(list) + rim);
    return list;
}

void fill_list(QTreeWidget* list, const Table& table) {
    list->clear();
    for (const QStringList& cells : table) {
        QTreeWidgetItem* row = add_row(list, cells);
        for (int column = 1; column < cells.size(); ++column) {
            row->setTextAlignment(column, Qt::AlignCenter);
        }
    }
}

}  // namespace tessmark::diagnostics
