#pragma once

#include "services/settings.h"

class QWidget;

namespace tessmark {

/// Throws RuntimeError for a stored value that is no number.
void restore_placement(QWidget& window, const Settings& settings);

/// Size and position are saved only for a window that is neither minimised nor maximised.
void save_placement(const QWidget& window, Settings& settings);

}  // namespace tessmark
