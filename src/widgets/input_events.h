#pragma once

#include <functional>
#include <vector>

#include <QEvent>
#include <QObject>

class QWidget;

namespace tessmark {

/// Runs an event handler of the hosting window, under that name.
using HandlerRunner =
    std::function<void(const QString& procedure, const std::function<void()>& handler)>;

/// Calls back on the raw events of controls, for as long as it lives. Make it the last member of
/// the class that it calls: controls still lose the focus while their window is being destroyed.
class InputEvents : public QObject {
public:
    /// The action gives true to keep the event from the control.
    void on(QWidget* control, QEvent::Type type, std::function<bool(QEvent&)> action);

    /// Before the key takes effect.
    void on_key_down(QWidget* control, std::function<void()> action);
    void on_enter(QWidget* control, std::function<void()> action);
    /// When the focus goes to another control, and not merely to a menu or a message box. A
    /// click that takes the focus goes no further when the action puts up a box of its own.
    void on_leave(QWidget* control, std::function<void()> action);

private:
    struct Watch {
        QObject* control;
        QEvent::Type type;
        std::function<bool(QEvent&)> action;
    };

    bool eventFilter(QObject* control, QEvent* event) override;

    std::vector<Watch> watches_;
    /// Whether a modal box has come up since a control was last left.
    bool interrupted_ = false;
};

}  // namespace tessmark
