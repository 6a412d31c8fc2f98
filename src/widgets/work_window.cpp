/*
 * Carries a work window from loading to closing, as a subwindow of the workspace or as a modal
 * dialog. Both ways begin with load(), which runs Form_Load and queues the first Form_Activate,
 * and end in try_to_unload(), which closes the children, asks Form_QueryUnload and then runs
 * Form_Unload. Handlers pass through handle(), which takes none once unloading has begun. A close
 * requested while a handler runs is noted in close_pending_ and taken up again by
 * resume_closing(). While the window is open, layout requests let its frame grow with its
 * contents.
 */
#include "widgets/work_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "widgets/contents_scroller.h"
#include "widgets/controls.h"
#include "widgets/on_screen.h"

namespace tessmark {
namespace {

/// Enlarges the main window, as far as the screen allows, until its client area holds `wanted`.
/// Returns the size that the client area then has.
QSize make_room(QMdiArea& area, QSize wanted) {
    QWidget* main_window = area.window();
    const QSize room = area.maximumViewportSize();
    if (main_window->isMaximized() || main_window->isFullScreen()) {
        return room;
    }
    const QSize spare = main_window->screen()->availableSize() - main_window->frameSize();
    // With room for 800x600, 1000x500 wanted and 150x300 to spare, the difference of 200x-100 is
    // cut to 150x-100 and then raised to 150x0, so a side that is large enough does not shrink.
    // The result is 950x600.
    const QSize growth = (wanted - room).boundedTo(spare).expandedTo({0, 0});
    if (!growth.isNull()) {
        const QRect screen = main_window->screen()->availableGeometry();
        // The last position at which the enlarged window still fits: with 300 to spare and a
        // growth of 100, at most 200 from the screen's left edge.
        const QPoint furthest = screen.topLeft() + QPoint(spare.width() - growth.width(),
                                                          spare.height() - growth.height());
        main_window->move(std::max(screen.x(), std::min(main_window->x(), furthest.x())),
                          std::max(screen.y(), std::min(main_window->y(), furthest.y())));
        main_window->resize(main_window->size() + growth);
    }
    return room + growth;
}

/// `size`, enlarged until the frame's contents fit, texts that wrap at that width included.
QSize large_enough(const QMdiSubWindow& frame, QSize size) {
    size = size.expandedTo(frame.minimumSizeHint());
    const QLayout* contents = frame.widget()->layout();
    if (contents != nullptr && contents->hasHeightForWidth()) {
        const QMargins border = frame.contentsMargins();
        // The height depends on the width inside the border: a frame 300 wide with 4 on either
        // side leaves 292. If the contents need 180 there, borders of 30 and 4 make it 214.
        const int needed = contents->minimumHeightForWidth(size.shrunkBy(border).width());
        size.setHeight(std::max(size.height(), needed + border.top() + border.bottom()));
    }
    return size;
}

/// The room that the frame needs beyond its present size to show its contents without scrolling.
QSize shortfall(const QMdiSubWindow& frame) {
    QSize most(0, 0);
    for (const ContentsScroller* scroller : frame.findChildren<ContentsScroller*>()) {
        // Scrollers on hidden pages do not count, but a frame that is itself hidden does not rule
        // out its own. The maximum is taken per side: 0x40 and 25x10 give 25x40.
        if (scroller->isVisibleTo(&frame)) {
            most = most.expandedTo(scroller->shortfall());
        }
    }
    return most;
}

/// Layouts that have never been shown keep the sizes of the texts that they were built with.
void forget_cached_sizes(const QWidget& window) {
    for (QLayout* layout : window.findChildren<QLayout*>()) {
        layout->invalidate();
    }
    for (QWidget* control : window.findChildren<QWidget*>()) {
        control->updateGeometry();
    }
}

/// The control that had the focus last, or else the first that can take it, or else the window.
QWidget* control_to_focus(QWidget& window) {
    const auto takes_focus = [&](const QWidget* control) {
        // Also copes with a null control, which is what focusWidget() gives before anything had
        // the focus: isAncestorOf() is false for it, and the rest is not evaluated.
        return window.isAncestorOf(control) && control->isVisible() && control->isEnabled() &&
               (control->focusPolicy() & Qt::TabFocus) != 0;
    };
    QWidget* control = window.focusWidget();
    if (!takes_focus(control)) {
        control = window.nextInFocusChain();
        // The focus chain is a ring, so the search ends at the window itself at the latest.
        while (control != &window && !takes_focus(control)) {
            control = control->nextInFocusChain();
        }
    }
    return control;
}

}  // namespace

WorkWindow::WorkWindow(Environment& environment, Workspace& workspace, const QString& name)
    : environment_(environment),
      workspace_(workspace),
      handlers_(environment, name, [this] { resume_closing(); }) {
    setObjectName(name);
}

void WorkWindow::open_in_workspace() {
    workspace_.add_window(this);
    // False when Form_Load led to closing; the window then does not show.
    if (load()) {
        place_frame();
        show();
        outer_frame()->show();
        raise_in_workspace();
    }
}

void WorkWindow::run_modal() {
    setParent(workspace_.frame(), Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // Called by try_to_unload(). It refers to the local loop, so it is cleared as soon as the loop
    // has ended.
    end_modal_ = [&loop] { loop.quit(); };
    if (load()) {
        const QSize wanted = sizeHint().expandedTo(preferred_size_);
        const QSize size = wanted.boundedTo(room_on_screen(*this, workspace_.frame()));
        if (fixed_border_ && layout() != nullptr) {
            // Where the wanted size fits, the layout fixes the window's size and can adapt it to
            // later changes of the contents. Where the screen cut it down, that constraint would
            // push the window past the edge again, so the reduced size is fixed instead.
            if (size == wanted) {
                layout()->setSizeConstraint(QLayout::SetFixedSize);
            } else {
                setFixedSize(size);
            }
        }
        resize(size);
        show();
        keep_on_screen_when_framed(*this);
    }
    // Entered even if load() returned false: a close requested during Form_Load is completed from
    // a queued call, which needs a running loop and then ends it through end_modal_.
    loop.exec();
    end_modal_ = nullptr;
    setParent(nullptr);
}

bool WorkWindow::load() {
    handle("Form_Load", PortUse::None, [this] { Form_Load(); });
    if (closing()) {
        return false;
    }
    // A window may be loaded more than once, but its contents must be wrapped a single time.
    if (!contents_wrapped_) {
        contents_wrapped_ = true;
        ContentsScroller::wrap(*this);
    }
    forget_cached_sizes(*this);
    // Queued, so that the caller shows the window first. Until it runs, shown_ keeps activated()
    // from running Form_Activate ahead of it.
    QTimer::singleShot(0, this, [this] {
        shown_ = true;
        handle("Form_Activate", PortUse::None, [this] {
            if (!closing()) {
                Form_Activate();
            }
        });
    });
    return true;
}

void WorkWindow::place_frame() {
    auto* frame = qobject_cast<QMdiSubWindow*>(outer_frame());
    if (frame == nullptr || frame->isMaximized()) {
        return;
    }
    if (fixed_border_) {
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    }
    // The baseline from which grow_with_contents() measures what the contents have gained since.
    placed_hint_ = frame->sizeHint();
    const QSize wanted = placed_hint_.expandedTo(preferred_size_);
    const QSize area = make_room(*frame->mdiArea(), wanted);
    // Enlarged after the cut, because texts wrapped at the reduced width may need more height.
    const QSize size = large_enough(*frame, wanted.boundedTo(area));
    if (fixed_border_) {
        // The size that the window asks for, or the most that the client area allows.
        frame->setFixedSize(size);
    }
    // For a 600x500 frame in a 1000x700 area, 400x200 is spare. A preferred position of (500, 50)
    // becomes (400, 50), which keeps the frame inside; without one the frame is centred at (200,
    // 100).
    const QSize spare = (area - size).expandedTo({0, 0});
    const QSize margin =
        preferred_position_
            ? QSize(preferred_position_->x(), preferred_position_->y()).boundedTo(spare)
            : spare / 2;
    frame->setGeometry({QPoint(margin.width(), margin.height()), size});
}

void WorkWindow::grow_with_contents() {
    auto* frame = qobject_cast<QMdiSubWindow*>(outer_frame());
    if (frame == nullptr || !frame->isVisible() || frame->isMaximized() || frame->isMinimized()) {
        return;
    }
    // What the contents gained they ask for, and at least what they cannot do without. Qt may
    // already have enlarged the frame for a larger minimum, beyond the client area.
    const QSize hint = frame->sizeHint();
    // Only growth counts, added to the size that the user may have chosen: if the hint goes from
    // 300x200 to 300x240, a 500x300 frame becomes at least 500x340. A frame with a fixed border
    // takes the new hint itself, and so can also shrink.
    const QSize gain = (hint - placed_hint_).expandedTo({0, 0});
    placed_hint_ = hint;
    const QSize wanted =
        fixed_border_ ? hint.expandedTo(preferred_size_)
                      : large_enough(*frame, frame->size() + gain.expandedTo(shortfall(*frame)));
    const QSize area = make_room(*frame->mdiArea(), wanted);
    const QSize size = large_enough(*frame, wanted.boundedTo(area)).boundedTo(area);
    // Leaves the position alone too. Otherwise each layout request would pull back a frame that
    // the user had dragged past the right or lower edge.
    if (size == frame->size()) {
        return;
    }
    if (fixed_border_) {
        frame->setFixedSize(size);
    }
    const QSize spare = (area - size).expandedTo({0, 0});
    frame->setGeometry(
        {QPoint(std::min(frame->x(), spare.width()), std::min(frame->y(), spare.height())), size});
}

bool WorkWindow::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        grow_with_contents();
    }
    return QWidget::event(event);
}

void WorkWindow::set_frame_visible(bool visible) {
    outer_frame()->setVisible(visible);
    if (visible) {
        raise_in_workspace();
    }
}

// The subwindow around this window in the workspace, or the window itself when it stands alone, as
// a modal one does.
QWidget* WorkWindow::outer_frame() {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    return frame != nullptr ? static_cast<QWidget*>(frame) : this;
}

void WorkWindow::raise_in_workspace() {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(outer_frame())) {
        frame->mdiArea()->setActiveSubWindow(frame);
        // Keys and accelerators reach a window in the client area only while it has the focus.
        if (!isAncestorOf(window()->focusWidget())) {
            control_to_focus(*this)->setFocus();
        }
    }
}

void WorkWindow::activated() {
    // An activation during a running handler is dropped, not kept for later.
    if (shown_ && !closing() && !handlers_.running()) {
        handle("Form_Activate", PortUse::None, [this] { Form_Activate(); });
    }
}

bool WorkWindow::handle(const QString& procedure, PortUse port_use,
                        const std::function<void()>& handler) {
    return !unload_begun_ && handlers_.run(procedure, port_use, handler);
}

// The button's object name is read here, so it must be set before this call.
void WorkWindow::on_click(QAbstractButton* button, std::function<void()> handler) {
    on(button, &QAbstractButton::clicked, button->objectName() + "_Click", PortUse::None,
       std::move(handler));
}

void WorkWindow::on_device_click(QAbstractButton* button, std::function<void()> handler) {
    on(button, &QAbstractButton::clicked, button->objectName() + "_Click", PortUse::RefuseWhenBusy,
       std::move(handler));
}

void WorkWindow::adopt(WorkWindow* child) {
    // Entries whose window is gone have turned null and are cleared out here.
    std::erase_if(children_, [](const auto& window) { return window.isNull(); });
    children_.emplace_back(child);
    child->owner_ = this;
}

void WorkWindow::set_default_buttons(QAbstractButton* accept, QAbstractButton* cancel) {
    // Kept for keyPressEvent(): Qt lets a default button answer Enter by itself only in a QDialog.
    accept_button_ = accept;
    cancel_button_ = cancel;
    if (auto* button = qobject_cast<QPushButton*>(accept)) {
        button->setDefault(true);
    }
}

void WorkWindow::set_fixed_border() {
    // Read when the window is placed, so it has to be set by the end of Form_Load.
    fixed_border_ = true;
}

void WorkWindow::keyPressEvent(QKeyEvent* event) {
    QAbstractButton* button = nullptr;
    if (is_enter(*event)) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        // A focused push button takes Enter ahead of the accept button.
        button = focused != nullptr ? focused : accept_button_;
    } else if (event->key() == Qt::Key_Escape) {
        button = cancel_button_;
        // Without a cancel button, Escape closes a window that stands alone, but not one in the
        // workspace.
        if (button == nullptr && isWindow()) {
            unload();
            return;
        }
    }
    // A hidden button lets the key pass on. A disabled one uses it up without effect, as click()
    // then does nothing.
    if (button != nullptr && button->isVisible()) {
        button->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void WorkWindow::unload() {
    if (try_to_unload()) {
        outer_frame()->close();
    }
}

void WorkWindow::closeEvent(QCloseEvent* event) {
    // The second pass: unload() closes the frame after try_to_unload() has set unloaded_.
    if (unloaded_) {
        event->accept();
        return;
    }
    // Closing may ask questions and talk to the device, which Qt's own close is no place for: it
    // swallows a second attempt made meanwhile.
    event->ignore();
    QTimer::singleShot(0, this, [this] { unload(); });
}

bool WorkWindow::try_to_unload() {
    if (unload_begun_) {
        return false;
    }
    // Read before handle(), inside which a handler is running in any case.
    const bool busy = handlers_.running();
    bool may_close = false;
    close_pending_ = false;
    handle("Form_QueryUnload", PortUse::None, [&] {
        if (refuses_close() || !unload_children()) {
            return;
        }
        // Under a running handler the children are closed now, but Form_QueryUnload waits for the
        // retry.
        close_pending_ = busy;
        may_close = !busy && Form_QueryUnload();
    });
    if (!may_close) {
        // With nothing pending the refusal is final, so those waiting for this window must be
        // told.
        if (!close_pending_) {
            stay_open();
        }
        return false;
    }
    // Set before Form_Unload, so that events it lets run start neither a handler nor a second
    // unload. Since handle() now refuses, the next line calls handlers_ directly.
    unload_begun_ = true;
    handlers_.run("Form_Unload", PortUse::None, [this] { Form_Unload(); });
    unloaded_ = true;
    if (end_modal_) {
        end_modal_();
    }
    if (owner_) {
        owner_->resume_closing();
    }
    return true;
}

void WorkWindow::stay_open() {
    // The owners up the chain gave up their own close to wait for this one; clearing their flags
    // keeps them from resuming it later.
    for (WorkWindow* owner = owner_; owner != nullptr; owner = owner->owner_) {
        owner->close_pending_ = false;
    }
    workspace_.cancel_exit();
}

bool WorkWindow::unload_children() {
    // A copy, since a child's closing lets events run.
    for (const auto& child : std::vector(children_)) {
        if (child && !child->unloaded_) {
            child->unload();
        }
        // Checked anew, since the child may have been destroyed while it unloaded.
        if (child && !child->unloaded_) {
            // A child that is still closing keeps this window's close pending; one that refused
            // ends it.
            close_pending_ = child->closing();
            return false;
        }
    }
    return true;
}

void WorkWindow::resume_closing() {
    const bool child_open = std::any_of(children_.begin(), children_.end(), [](const auto& child) {
        return child && child->closing() && !child->unloaded_;
    });
    if (close_pending_ && !unload_begun_ && !child_open) {
        // Queued, so that the caller, perhaps a child in the middle of unloading, can finish
        // first. The flag is checked again because a refusal may clear it in between.
        QTimer::singleShot(0, this, [this] {
            if (close_pending_ && !handlers_.running()) {
                unload();
            }
        });
    }
}

}  // namespace tessmark
