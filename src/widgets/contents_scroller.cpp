#include "widgets/contents_scroller.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QStackedLayout>

#include "widgets/controls.h"

namespace tessmark {
namespace {

/// The smallest view that a scroller gives way to, in lines of text.
constexpr int kFewestLines = 4;
constexpr int kNarrowestLines = 8;

/// Where the column holds the window's row of buttons; -1 when it holds none.
int button_row_index(const QBoxLayout& column) {
    for (int index = column.count() - 1; index >= 0; --index) {
        if (is_button_row(column.itemAt(index)->layout())) {
            return index;
        }
    }
    return -1;
}

bool is_column(const QBoxLayout* layout) {
    return layout != nullptr && (layout->direction() == QBoxLayout::TopToBottom ||
                                 layout->direction() == QBoxLayout::BottomToTop);
}

/// The controls of the window in the order that Tab visits them. The chain runs through the whole
/// top-level window. A control that hands its focus to another is left to that one.
QWidgetList focus_chain(QWidget& window) {
    QWidgetList chain;
    for (QWidget* next = window.nextInFocusChain(); next != &window;
         next = next->nextInFocusChain()) {
        if (window.isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) != 0 &&
            next->focusProxy() == nullptr) {
            chain << next;
        }
    }
    return chain;
}

/// Puts the controls back in that order after `before`: a control that moves to another parent
/// moves in the chain too.
void restore_focus_chain(QWidget* before, const QWidgetList& chain) {
    for (QWidget* control : chain) {
        QWidget::setTabOrder(before, control);
        before = control;
    }
}

/// Moves the first `count` items of `from`, with their stretch and alignment, to the end of `to`.
void move_items(QBoxLayout& from, int count, QBoxLayout& to) {
    for (int moved = 0; moved < count; ++moved) {
        const int stretch = from.stretch(0);
        QLayoutItem* item = from.takeAt(0);
        if (QWidget* control = item->widget()) {
            // The old item goes first: a control tells only the first item that holds it when
            // its size changes, and would leave the new one with sizes that it has outgrown.
            const Qt::Alignment alignment = item->alignment();
            delete item;
            to.addWidget(control, stretch, alignment);
        } else if (QLayout* layout = item->layout()) {
            layout->setParent(nullptr);
            to.addLayout(layout, stretch);
        } else {
            to.addItem(item);
            to.setStretch(to.count() - 1, stretch);
        }
    }
}

}  // namespace

ContentsScroller::ContentsScroller(QWidget* contents) {
    setObjectName("contents_scroller");
    setFrameShape(QFrame::NoFrame);
    // Tab goes to the controls inside, and the view follows them.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(contents);
    contents->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    contents->installEventFilter(this);
}

void ContentsScroller::wrap(QWidget& window) {
    QLayout* layout = window.layout();
    if (layout == nullptr) {
        return;
    }
    if (auto* stack = qobject_cast<QStackedLayout*>(layout)) {
        for (int page = 0; page < stack->count(); ++page) {
            if (QWidget* widget = stack->widget(page)) {
                wrap(*widget);
            }
        }
        return;
    }
    const QWidgetList chain = focus_chain(window);
    auto* column = qobject_cast<QBoxLayout*>(layout);
    const int row = is_column(column) ? button_row_index(*column) : -1;
    auto* contents = new QWidget;
    if (row > 0) {
        auto* inner = new QVBoxLayout(contents);
        inner->setContentsMargins({});
        inner->setSpacing(column->spacing());
        move_items(*column, row, *inner);
        column->insertWidget(0, new ContentsScroller(contents), 1);
    } else if (row < 0) {
        // Qt moves a layout, and the controls in it, to the widget that it is set on.
        contents->setLayout(layout);
        auto* whole = new QVBoxLayout(&window);
        whole->setContentsMargins({});
        whole->addWidget(new ContentsScroller(contents));
    } else {
        delete contents;
    }
    restore_focus_chain(&window, chain);
}

QSize ContentsScroller::shortfall() const {
    const QWidget* contents = widget();
    const QSize room = maximumViewportSize();
    QSize needed = contents->minimumSizeHint().expandedTo(contents->minimumSize());
    if (contents->hasHeightForWidth()) {
        needed.setHeight(std::max(
            needed.height(), contents->heightForWidth(std::max(room.width(), needed.width()))));
    }
    return (needed - room).expandedTo({0, 0});
}

QSize ContentsScroller::sizeHint() const {
    const int frame = 2 * frameWidth();
    const QWidget* contents = widget();
    return contents->sizeHint().expandedTo(contents->minimumSizeHint()) + QSize(frame, frame);
}

QSize ContentsScroller::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return QSize(line * kNarrowestLines, line * kFewestLines).boundedTo(sizeHint());
}

bool ContentsScroller::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        // The contents asked for another size: the window may grow, and the bars change.
        updateGeometry();
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace tessmark
