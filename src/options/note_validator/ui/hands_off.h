#pragma once

#include <QPointer>

#include "widgets/controls.h"

namespace tessmark::zr {

/// Shows the hourglass and disables controls while the validator is read or written.
///
/// A control that is disabled passes the focus on, mostly to Cancel, which the next Enter would
/// press. So the focus is given back afterwards, unless the user has taken it elsewhere.
class [[nodiscard]] HandsOff {
public:
    HandsOff(const QWidget& window, const QList<QWidget*>& controls);

private:
    struct Focus {
        Focus(const Focus&) = delete;
        Focus& operator=(const Focus&) = delete;
        explicit Focus(const QWidget& window);
        ~Focus();

        QPointer<QWidget> top_window;
        QPointer<QWidget> before;
        QPointer<QWidget> displaced_to;
    };

    BusyPointer pointer_;
    Focus focus_;  ///< Before `disabled_`, so that it ends when the controls are enabled again.
    DisabledControls disabled_;
};

}  // namespace tessmark::zr
