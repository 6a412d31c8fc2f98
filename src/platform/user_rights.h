#pragma once

#include "platform/api.h"

namespace tessmark {

/// Whether the program runs with the rights of root.
TESSMARK_PLATFORM_API bool runs_as_administrator();

}  // namespace tessmark
