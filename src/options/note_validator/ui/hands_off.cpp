#include "options/note_validator/ui/hands_off.h"

namespace tessmark::zr {

HandsOff::HandsOff(const QWidget& window, const QList<QWidget*>& controls)
    : focus_(window), disabled_(controls) {
    focus_.displaced_to = window.window()->focusWidget();
}

// The top window remembers its focus also while a message box is the active one.
HandsOff::Focus::Focus(const QWidget& window)
    : top_window(window.window()), before(top_window->focusWidget()) {}

HandsOff::Focus::~Focus() {
    if (top_window && before && before->isVisible() && top_window->focusWidget() == displaced_to) {
        before->setFocus();
    }
}

}  // namespace tessmark::zr
