#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "widgets/event_handlers.h"
#include "widgets/workspace.h"

class QAbstractButton;

namespace tessmark {

/// The base of every window of the program, in the client area or modal.
///
/// Device sequences let window events run, so a window can be told to close in the middle of one of
/// its own handlers. It then only notes the wish, which `closing()` reports to the sequence, and
/// closes when its handlers have returned and its own child windows have gone. For this to hold,
/// every handler runs through `handle`, `on` or `on_click`.
class WorkWindow : public QWidget {
public:
    /// Opens a new window in the client area and runs its load step. The window deletes itself
    /// after it has closed, which is never before this call has returned.
    template <class Window, class... Arguments>
    static Window* open(Arguments&&... arguments) {
        auto* window = new Window(std::forward<Arguments>(arguments)...);
        window->open_in_workspace();
        return window;
    }

    /// Shows a window that the caller owns as a modal one, and returns when it has closed.
    void run_modal();

    /// Closes the window as its close box does. `QWidget::close` would leave its frame behind.
    void unload();
    /// Whether the window waits to close, or has closed. Long sequences end early on it.
    bool closing() const { return close_pending_ || unload_begun_; }
    bool unloaded() const { return unloaded_; }
    /// Brings the window to the front of the client area.
    void raise_in_workspace();
    /// Called by the workspace when the user comes to this window from another work window.
    void activated();

protected:
    /// `name` is the window's name in error boxes, and its object name.
    WorkWindow(Environment& environment, Workspace& workspace, const QString& name);

    /// Before the window shows. Calling `unload` here keeps it from showing at all.
    virtual void Form_Load() {}
    /// Once after the window has shown, and whenever the user returns from another work window.
    /// A message box or modal window that closes is not an activation, and none is delivered while
    /// a handler runs.
    virtual void Form_Activate() {}
    /// Asked at every attempt to close, also in the middle of a handler. For "not during a
    /// download": say so, and return true.
    virtual bool refuses_close() { return false; }
    /// Asked when no handler runs. For "save the changes?": false keeps the window open.
    virtual bool Form_QueryUnload() { return true; }
    /// Once, when the window closes and none of its handlers runs.
    virtual void Form_Unload() {}

    /// Runs `handler` under the error trap. False when it was refused, skipped or failed, or when
    /// the window has closed. Inside a handler that already holds the port, use PortUse::None.
    bool handle(const QString& procedure, PortUse port_use, const std::function<void()>& handler);
    bool handler_running() const { return handlers_.running(); }

    /// Connects a signal to a handler that takes no arguments.
    template <class Sender, class Signal>
    void on(Sender* sender, Signal signal, const QString& procedure, PortUse port_use,
            std::function<void()> handler) {
        connect(sender, signal, this, [this, procedure, port_use, handler = std::move(handler)] {
            handle(procedure, port_use, handler);
        });
    }
    /// Connects a button; the procedure's name is the button's followed by "_Click".
    void on_click(QAbstractButton* button, std::function<void()> handler);
    /// The same for a button that talks to the device: refused while the port is busy.
    void on_device_click(QAbstractButton* button, std::function<void()> handler);

    /// Opens a window that works on this one's state, and therefore closes before this one does.
    template <class Window, class... Arguments>
    Window* open_child(Arguments&&... arguments) {
        auto* window = new Window(std::forward<Arguments>(arguments)...);
        adopt(window);
        window->open_in_workspace();
        return window;
    }

    /// The buttons that Enter and Escape press. Without a cancel button, Escape closes a modal
    /// window and does nothing in any other.
    void set_default_buttons(QAbstractButton* accept, QAbstractButton* cancel);
    /// Keeps the window at the size that its layout asks for, without a maximise button.
    void set_fixed_border();
    /// The size to open with, where the layout alone would give less and the client area allows.
    void set_preferred_size(QSize size) { preferred_size_ = size; }
    /// Where to open in the client area, if there is room. Other windows open in its middle.
    void set_preferred_position(QPoint position) { preferred_position_ = position; }
    /// Sizes the window and places it in the client area. Call it again after a change of shape.
    /// Where the client area cannot hold the window, even with the main window grown as far as the
    /// screen allows, the window's contents scroll above its row of buttons.
    void place_frame();
    /// Takes the open window out of sight, or brings it back to the front.
    void set_frame_visible(bool visible);

    Workspace& workspace() const { return workspace_; }
    Prompts& prompts() const { return environment_.prompts(); }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void open_in_workspace();
    bool load();
    void grow_with_contents();
    void adopt(WorkWindow* child);
    bool try_to_unload();
    /// Calls off the closing of all that wait for this window: its owners, and the program.
    void stay_open();
    bool unload_children();
    void resume_closing();
    QWidget* outer_frame();

    Environment& environment_;
    Workspace& workspace_;
    EventHandlers handlers_;
    QPointer<WorkWindow> owner_;
    std::vector<QPointer<WorkWindow>> children_;
    QAbstractButton* accept_button_ = nullptr;
    QAbstractButton* cancel_button_ = nullptr;
    std::function<void()> end_modal_;
    QSize preferred_size_;
    QSize placed_hint_;  ///< The frame's size hint when it was last sized.
    std::optional<QPoint> preferred_position_;
    bool fixed_border_ = false;
    bool contents_wrapped_ = false;
    bool shown_ = false;
    bool close_pending_ = false;
    bool unload_begun_ = false;  ///< The unload step may still be letting events run.
    bool unloaded_ = false;
};

}  // namespace tessmark
