#pragma once

#include <QScrollArea>

class QBoxLayout;

namespace tessmark {

/// Scrolls the contents of a window that the screen cannot hold, while the window's row of buttons
/// stays below it, in view.
///
/// Its size hint is that of its contents, so a window that fits looks as if it had no scroller. It
/// may be made as small as a few lines, and then its contents give way down to their own minimum
/// (lists, plots and stretches first) before they scroll.
class ContentsScroller : public QScrollArea {
public:
    /// Puts all that the layout of `window` holds above its row of buttons into a scroller, or all
    /// of it where it has no row of buttons. A stacked layout has that done to each of its pages.
    static void wrap(QWidget& window);

    /// The extra room that this scroller's view needs to show its contents without scroll bars.
    QSize shortfall() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ContentsScroller(QWidget* contents);
};

}  // namespace tessmark
