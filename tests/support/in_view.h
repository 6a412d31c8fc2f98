#pragma once

#include <QStringList>

class QWidget;

namespace tessmark::test {

/// The controls of `window` that a user cannot bring into view: enabled buttons, spin boxes,
/// combo boxes, edit boxes and sliders that lie, wholly or in part, outside the visible part of
/// the client area (or, for a window of its own, of the screen), or that a control around them
/// cuts off. A control inside a scrolling view counts as in view if it can be scrolled into it;
/// the buttons of a window's row of buttons must be in view as they stand.
QStringList controls_out_of_view(const QWidget& window);

/// Whether the whole window, its frame included, lies in the visible part of the client area, or,
/// for a window of its own, of the screen.
bool window_in_view(const QWidget& window);

/// The scroll arrows of the window's rows of tabs that are not wholly in view as the window stands.
QStringList cut_tab_arrows(const QWidget& window);

/// The views of the window that scroll sideways because their contents are wider than they are,
/// and the lists whose columns do, unless a column of theirs grows with what it holds.
QStringList scrolling_sideways(const QWidget& window);

}  // namespace tessmark::test
