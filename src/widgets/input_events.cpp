#include "widgets/input_events.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "widgets/controls.h"

namespace tessmark {
namespace {

/// Drops the mouse press that is being delivered. The focus moves before a press arrives, so a
/// modal box in between takes the release: a button would stay down, and a tab would turn away from
/// the box that was just refused. A list needs no release, and closes its own boxes on the press.
class StalePress : public QObject {
public:
    explicit StalePress(QObject* owner) : QObject(owner) {
        QApplication::instance()->installEventFilter(this);
        // The wheel moves the focus too, and then no press follows.
        QTimer::singleShot(0, this, [this] {
            QApplication::instance()->removeEventFilter(this);
            deleteLater();
        });
    }

private:
    bool eventFilter(QObject* control, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) {
            return false;
        }
        QApplication::instance()->removeEventFilter(this);
        return qobject_cast<QAbstractItemView*>(control->parent()) == nullptr;
    }
};

}  // namespace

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
        const bool entered = is_enter(static_cast<QKeyEvent&>(event));
        if (entered) {
            action();
        }
        return entered;
    });
}

void InputEvents::on_leave(QWidget* control, std::function<void()> action) {
    on(control, QEvent::WindowBlocked, [this](QEvent&) {
        interrupted_ = true;
        return false;
    });
    on(control, QEvent::FocusOut, [this, action = std::move(action)](QEvent& event) {
        const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason) {
            return false;
        }
        interrupted_ = false;
        action();
        if (interrupted_ && reason == Qt::MouseFocusReason) {
            new StalePress(this);
        }
        return false;
    });
}

bool InputEvents::eventFilter(QObject* control, QEvent* event) {
    return std::any_of(watches_.begin(), watches_.end(), [&](const Watch& watch) {
        return watch.control == control && watch.type == event->type() && watch.action(*event);
    });
}

}  // namespace tessmark
