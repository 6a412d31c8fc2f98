#pragma once

#include <QSize>

class QWidget;

namespace tessmark {

/// The room for a top-level window in the free part of its screen, once its frame is taken away.
///
/// A window that has not shown yet has no frame: the window manager adds it some time after the
/// window first shows. Until then the frame of `framed`, a window of the program that has shown,
/// stands in for it, since the same window manager frames both.
QSize room_on_screen(const QWidget& window, const QWidget* framed);

/// Moves and shrinks a top-level window, its frame included, into the free part of its screen.
void keep_on_screen(QWidget& window, const QWidget* framed);

/// Call right after a window's first showing: once the window manager has framed it, moves and
/// shrinks it into the free part of its screen, should its frame be larger than the one that it was
/// placed for. Only that first showing is watched, so the window then goes where the user takes it.
void keep_on_screen_when_framed(QWidget& window);

}  // namespace tessmark
