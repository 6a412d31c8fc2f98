/*
 * Builds the lists of the diagnostics windows and keeps their columns wide enough. Each list is
 * made by list_of_rows, which gives it a delegate for roomier rows, and value_list works out its
 * sizes from the same row height. fill_list replaces the rows and ends with widen_to_contents,
 * which callers must run again if they later change a cell in a way that makes it wider.
 */
#include "diagnostics/ui/lists.h"

#include <cstdlib>

#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "diagnostics/ui/verdict_marks.h"
#include "widgets/controls.h"

namespace tessmark::diagnostics {
namespace {

/// The longest sensor name, with some air.
constexpr int kNameWidth = 21;
constexpr int kRowPadding = 5;
/// What a list shows at the least, on a small screen.
constexpr int kFewestRows = 4;

// Shared by the delegate and by value_list, so that the height a list asks for fits the rows as
// they are drawn.
int row_height(const QWidget* list) {
    return list->fontMetrics().height() + kRowPadding;
}

/// Rows with some air above and below, as wide as their texts.
class AiryRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.width(), std::max(size.height(), row_height(option.widget))};
    }
};

/// The heading in two lines, broken at the space nearest its middle, where it has one.
QString in_two_lines(const QString& heading) {
    int best = -1;
    for (int at = heading.indexOf(' '); at >= 0; at = heading.indexOf(' ', at + 1)) {
        // Twice the position against the length measures the distance from the middle without
        // fractions. In "Upper limit now", 15 long, the spaces at 5 and 11 score 5 and 7, so it
        // breaks after "Upper". In a tie the earlier space stays.
        if (best < 0 || std::abs(2 * at - heading.size()) < std::abs(2 * best - heading.size())) {
            best = at;
        }
    }
    return best < 0 ? heading : heading.left(best) + '\n' + heading.mid(best + 1);
}

ListView* list_of_rows(const QString& name, const QStringList& headings) {
    ListView* list = list_view(name, headings);
    // The view does not own its delegate; the list as parent is what deletes it.
    list->setItemDelegate(new AiryRows(list));
    return list;
}

}  // namespace

QTreeWidget* plain_list(const QString& name) {
    // The one empty heading is what gives the list its single column.
    QTreeWidget* list = list_of_rows(name, {""});
    list->setHeaderHidden(true);
    return list;
}

QTreeWidget* report_list(const QString& name) {
    QTreeWidget* list = plain_list(name);
    // A stretched last column would be held to the width of the list, so it could not follow its
    // contents.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    return list;
}

QTreeWidgetItem* add_row(QTreeWidget* list, const QStringList& cells) {
    // The item appends itself to the list, which then owns it.
    return new QTreeWidgetItem(list, cells);
}

QTreeWidgetItem* add_result(QTreeWidget* list, const ResultRow& row) {
    QTreeWidgetItem* item = add_row(list, {row.text});
    item->setIcon(0, verdict_icon(row.verdict));
    return item;
}

ListView* value_list(const QString& name, const QStringList& headings, int rows) {
    QStringList shown = headings;
    // The name column keeps its heading in one line.
    for (int column = 1; column < shown.size(); ++column) {
        shown[column] = in_two_lines(shown[column]);
    }
    ListView* list = list_of_rows(name, shown);
    list->setAlternatingRowColors(true);
    const int letter = list->fontMetrics().horizontalAdvance('0');
    // Room for the scroll bar is counted from the start, so that its appearance does not cover the
    // last column.
    int width = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < headings.size(); ++column) {
        // The heading's own margins are air enough between numbers.
        const int heading = list->header()->sectionSizeHint(column) + (column == 0 ? letter : 0);
        // With digits 8 wide, the name column gets at least 168 and a number column at least 40; a
        // wider heading takes precedence.
        list->setColumnWidth(column, std::max(heading, letter * (column == 0 ? kNameWidth : 5)));
        width += list->columnWidth(column);
        if (column > 0) {
            list->headerItem()->setTextAlignment(column, Qt::AlignCenter);
        }
    }
    // What the list needs in height besides its rows: the headings and the frame at top and
    // bottom.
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
    widen_to_contents(list);
}

void widen_to_contents(QTreeWidget* list) {
    int growth = 0;
    for (int column = 0; column < list->columnCount(); ++column) {
        const int before = list->columnWidth(column);
        // Fitting to the contents can also make a column narrower, so the old width is put back
        // where it was larger. A column that goes from 40 to 52 adds 12 to the growth.
        list->resizeColumnToContents(column);
        list->setColumnWidth(column, std::max(before, list->columnWidth(column)));
        growth += list->columnWidth(column) - before;
    }
    // A list that asks for the width of its columns asks for the new ones.
    if (auto* asking = dynamic_cast<ListView*>(list); asking != nullptr && growth > 0) {
        asking->set_preferred_size(asking->sizeHint() + QSize(growth, 0));
    }
}

}  // namespace tessmark::diagnostics
