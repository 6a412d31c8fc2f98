#pragma once

#include "services/environment.h"

namespace tessmark {

/// Opens a run's part of the debug log with the facts that support asks for first.
void write_debug_banner(Environment& environment, const QString& caption,
                        const QString& adapter_driver_version);

}  // namespace tessmark
