#pragma once

#include <system_error>

#include "platform/api.h"

namespace tessmark {

/// Returns once the bytes written to the open file are on the disk. Some file systems report a
/// full disk or a failed device only here. The system's error when the bytes cannot be kept.
TESSMARK_PLATFORM_API std::error_code sync_to_disk(int descriptor);

}  // namespace tessmark
