#include "options/channeltree/ui/cell_editor.h"

#include <utility>

#include <QMouseEvent>

#include "options/channeltree/ui/editor_parts.h"
#include "widgets/controls.h"

namespace tessmark::zt {

CellEditor::CellEditor(QTreeWidget* list, const QString& box_name, HandlerRunner run, Commit commit)
    : list_(list),
      box_(named<QLineEdit>(box_name, list->viewport())),
      run_(std::move(run)),
      commit_(std::move(commit)) {
    box_->setFrame(false);
    box_->hide();
    list_->setSelectionBehavior(QAbstractItemView::SelectItems);
    list_->setAllColumnsShowFocus(false);
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        events_.on(list_->viewport(), type, [this](QEvent& event) {
            return mouse_down(static_cast<QMouseEvent&>(event).position().toPoint());
        });
    }
    events_.on_enter(list_, [this] {
        const QModelIndex current = list_->currentIndex();
        open(current.siblingAtColumn(std::max(current.column(), 1)));
    });
    events_.on_enter(box_, [this] { this->commit("_KeyDown"); });
    events_.on(box_, QEvent::FocusOut, [this](QEvent& event) {
        press_has_committed_ = cell_ && list_->hasFocus() &&
                               static_cast<QFocusEvent&>(event).reason() == Qt::MouseFocusReason;
        return false;
    });
    events_.on_leave(box_, [this] { this->commit("_LostFocus"); });
}

bool CellEditor::mouse_down(QPoint position) {
    if (std::exchange(press_has_committed_, false) || cell_) {
        commit("_LostFocus");
        return true;
    }
    return open(list_->indexAt(position));
}

bool CellEditor::open(const QModelIndex& index) {
    if (index.column() < 1) {
        return false;
    }
    list_->setCurrentIndex(index);
    cell_ = {index.row(), index.column()};
    box_->setGeometry(list_->visualRect(index));
    box_->setText(index.data().toString());
    box_->show();
    select_text(box_);
    return true;
}

void CellEditor::discard() {
    cell_.reset();
    if (box_->hasFocus()) {
        list_->setFocus();
    }
    box_->hide();
}

void CellEditor::commit(const QString& event) {
    if (const auto cell = cell_) {
        discard();
        run_(box_->objectName() + event, [&] { commit_(cell->row, cell->column, box_->text()); });
    }
}

}  // namespace tessmark::zt
