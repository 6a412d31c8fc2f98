/*
 * Keeps top-level windows, frame included, inside the free part of their screen. The sums rest on
 * how much the frame adds to a window, borrowed from a second window while the first has no frame
 * to measure. Placing shrinks first and moves afterwards; an event filter repeats it at the first
 * exposure if the real frame does not fit.
 */
#include "widgets/on_screen.h"

#include <algorithm>

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tessmark {
namespace {

/// The size that the frame adds to the window. A window that shows without a frame has none.
QSize frame_size(const QWidget& window, const QWidget* framed) {
    const QSize own = window.frameGeometry().size() - window.size();
    if (!own.isNull() || window.isVisible() || framed == nullptr || !framed->isVisible()) {
        return own;
    }
    const QWidget& other = *framed->window();
    return other.frameGeometry().size() - other.size();
}

/// Waits for the first exposure of a window, by which the window manager has framed it.
class FrameWatcher : public QObject {
public:
    // As a child of the window handle, the watcher goes with it even if no exposure comes.
    explicit FrameWatcher(QWidget& window) : QObject(window.windowHandle()), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_.isVisible()) {
            // Unhooked before the window moves, since moving and resizing can expose it again.
            watched->removeEventFilter(this);
            deleteLater();
            const QRect outer = window_.frameGeometry();
            if (!window_.screen()->availableGeometry().contains(outer) && !window_.isMaximized() &&
                !window_.isFullScreen()) {
                keep_on_screen(window_, nullptr);
            }
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

QSize room_on_screen(const QWidget& window, const QWidget* framed) {
    return window.screen()->availableSize() - frame_size(window, framed);
}

void keep_on_screen(QWidget& window, const QWidget* framed) {
    const QRect screen = window.screen()->availableGeometry();
    const QSize frame = frame_size(window, framed);
    window.resize(window.size().boundedTo(screen.size() - frame));
    const QRect outer(window.frameGeometry().topLeft(), window.size() + frame);
    // QRect's bottom right is the last pixel inside: on a screen from 0 to 1919, an 800 wide
    // window may start at 1919 + 1 - 800 = 1120.
    const QPoint furthest =
        screen.bottomRight() + QPoint(1, 1) - QPoint(outer.width(), outer.height());
    window.move(std::max(screen.x(), std::min(outer.x(), furthest.x())),
                std::max(screen.y(), std::min(outer.y(), furthest.y())));
}

void keep_on_screen_when_framed(QWidget& window) {
    window.windowHandle()->installEventFilter(new FrameWatcher(window));
}

}  // namespace tessmark
