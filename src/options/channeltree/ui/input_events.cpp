#include "options/channeltree/ui/input_events.h"

#include <algorithm>

#include <QKeyEvent>
#include <QWidget>

namespace tessmark::zt {

void InputEvents::on(QWidget* control, QEvent::Type type, std::function<bool(QEvent&)> action) {
    watches_.push_back({control, type, std::move(action)});
    control->installEventFilter(this);
}

void InputEvents::on_key_down(QWidget* control, std::function<void()> action) {
    on(control, QEvent::KeyPress, [action = std::move(action)](QEvent&) {
        action();
        return false;
    });
}

void InputEvents::on_enter(QWidget* control, std::function<void()> action) {
    on(control, QEvent::KeyPress, [action = std::move(action)](QEvent& event) {
        const int key = static_cast<QKeyEvent&>(event).key();
        const bool entered = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (entered) {
            action();
        }
        return entered;
    });
}

void InputEvents::on_leave(QWidget* control, std::function<void()> action) {
    on(control, QEvent::FocusOut, [action = std::move(action)](QEvent& event) {
        const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason) {
            action();
        }
        return false;
    });
}

bool InputEvents::eventFilter(QObject* control, QEvent* event) {
    return std::any_of(watches_.begin(), watches_.end(), [&](const Watch& watch) {
        return watch.control == control && watch.type == event->type() && watch.action(*event);
    });
}

}  // namespace tessmark::zt
