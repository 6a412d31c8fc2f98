#pragma once

#include <optional>

#include <QLineEdit>
#include <QTreeWidget>

#include "widgets/input_events.h"

namespace tessmark::zt {

/// A box that opens over a cell of a list, in any column but the first, on a click or on Enter.
/// Enter and leaving it close it and hand over its text, once.
class CellEditor {
public:
    /// Rows and columns count from 0.
    using Commit = std::function<void(int row, int column, const QString& text)>;

    CellEditor(QTreeWidget* list, const QString& box_name, HandlerRunner run, Commit commit);

    /// Closes the box without handing anything over.
    void discard();

private:
    struct Cell {
        int row;
        int column;
    };

    bool mouse_down(QPoint position);
    bool open(const QModelIndex& index);
    void commit(const QString& event);

    QTreeWidget* list_;
    QLineEdit* box_;
    HandlerRunner run_;
    Commit commit_;
    std::optional<Cell> cell_;
    /// Whether the press that is on its way to the list has already closed the box.
    bool press_has_committed_ = false;
    InputEvents events_;
};

}  // namespace tessmark::zt
