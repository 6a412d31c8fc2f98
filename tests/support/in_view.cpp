#include "support/in_view.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

#include "widgets/controls.h"

namespace tessmark::test {
namespace {

bool must_be_reached(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    if (qobject_cast<const QLineEdit*>(&control) != nullptr) {
        // The edit box of a spin box or combo box is reached with it.
        return qobject_cast<const QAbstractSpinBox*>(parent) == nullptr &&
               qobject_cast<const QComboBox*>(parent) == nullptr;
    }
    if (qobject_cast<const QAbstractSlider*>(&control) != nullptr) {
        // A scroll bar of a list or view comes and goes with the view's own needs.
        return parent == nullptr ||
               qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) == nullptr;
    }
    return qobject_cast<const QAbstractButton*>(&control) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&control) != nullptr ||
           qobject_cast<const QComboBox*>(&control) != nullptr;
}

/// The scrolling view whose viewport `widget` is, if any.
const QAbstractScrollArea* view_of_viewport(const QWidget& widget) {
    const auto* view = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    return view != nullptr && view->viewport() == &widget ? view : nullptr;
}

/// The widget whose visible part bounds the window, and that part in its own coordinates.
std::pair<const QWidget*, QRect> visible_area(const QWidget& window) {
    const QWidget* base = &window;
    for (const QWidget* widget = &window; widget != nullptr; widget = widget->parentWidget()) {
        if (const auto* area = qobject_cast<const QMdiArea*>(widget)) {
            base = area->viewport();
            break;
        }
        base = widget;
        if (widget->isWindow()) {
            break;
        }
    }
    const QRect screen = base->screen()->availableGeometry();
    const QRect on_screen(base->mapFromGlobal(screen.topLeft()), screen.size());
    return {base, base->rect().intersected(on_screen)};
}

/// Whether the rectangle, in the control's coordinates, can be brought into `visible` of `base`,
/// scrolling the views between them. With `scrolling` false, no view may scroll for it.
bool reachable(const QWidget& control, const QWidget* base, const QRect& visible, bool scrolling) {
    QRect need = control.rect();
    for (const QWidget* widget = &control; widget != base; widget = widget->parentWidget()) {
        const QWidget* parent = widget->parentWidget();
        if (parent == nullptr || !widget->rect().contains(need)) {
            return false;
        }
        if (scrolling && parent != base && view_of_viewport(*parent) != nullptr) {
            if (need.width() > parent->width() || need.height() > parent->height()) {
                return false;
            }
            // Scrolled into the viewport's corner, in the coordinates of the view around it.
            need = QRect(parent->pos(), need.size());
            widget = parent;
            continue;
        }
        need.translate(widget->pos());
    }
    return visible.contains(need);
}

/// The buttons of the rows at the foot of windows and pages, not those of rows inside frames.
QList<const QWidget*> row_buttons(const QWidget& window) {
    QList<const QWidget*> buttons;
    for (const QLayout* layout : window.findChildren<QLayout*>()) {
        if (!is_button_row(layout)) {
            continue;
        }
        for (int index = 0; index < layout->count(); ++index) {
            const QWidget* control = layout->itemAt(index)->widget();
            if (control == nullptr) {
                continue;
            }
            bool framed = false;
            for (const QWidget* around = control->parentWidget(); around != &window;
                 around = around->parentWidget()) {
                framed = framed || qobject_cast<const QGroupBox*>(around) != nullptr ||
                         qobject_cast<const QTabWidget*>(around) != nullptr;
            }
            if (!framed) {
                buttons << control;
            }
        }
    }
    return buttons;
}

/// Whether a column of the list grows with what it holds, such as a file name: such a list is
/// meant to scroll sideways within itself.
bool sized_to_contents(const QTreeView& view) {
    const QHeaderView* header = view.header();
    for (int column = 0; column < header->count(); ++column) {
        if (header->sectionResizeMode(column) == QHeaderView::ResizeToContents) {
            return true;
        }
    }
    return false;
}

QString name_of(const QWidget& control) {
    const QString text = control.property("text").toString();
    const QString name =
        control.objectName().isEmpty() ? control.metaObject()->className() : control.objectName();
    return text.isEmpty() ? name : name + " \"" + text + '"';
}

}  // namespace

bool window_in_view(const QWidget& window) {
    if (const auto* frame = qobject_cast<const QMdiSubWindow*>(window.parentWidget())) {
        return visible_area(window).second.contains(frame->geometry());
    }
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

QStringList scrolling_sideways(const QWidget& window) {
    QStringList out;
    for (const QTreeView* view : window.findChildren<QTreeView*>()) {
        if (view->isVisible() && view->horizontalScrollBar()->maximum() > 0 &&
            !sized_to_contents(*view)) {
            out << name_of(*view);
        }
    }
    for (const QScrollArea* view : window.findChildren<QScrollArea*>()) {
        if (view->isVisible() && view->horizontalScrollBar()->maximum() > 0) {
            out << name_of(*view);
        }
    }
    return out;
}

QStringList cut_tab_arrows(const QWidget& window) {
    const auto [base, visible] = visible_area(window);
    QStringList out;
    for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (const QAbstractButton* arrow : tabs->findChildren<QAbstractButton*>()) {
            if (tabs->isVisible() && arrow->isVisible() &&
                !reachable(*arrow, base, visible, false)) {
                out << tabs->parentWidget()->objectName() + ": " + arrow->objectName();
            }
        }
    }
    return out;
}

QStringList controls_out_of_view(const QWidget& window) {
    const auto [base, visible] = visible_area(window);
    const QList<const QWidget*> row = row_buttons(window);
    QStringList out;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isVisible() && control->isEnabled() && must_be_reached(*control) &&
            !reachable(*control, base, visible, !row.contains(control))) {
            out << name_of(*control);
        }
    }
    return out;
}

}  // namespace tessmark::test
