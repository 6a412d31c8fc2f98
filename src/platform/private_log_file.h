#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/api.h"

namespace tessmark {

using FileStream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Opens a file for appending and leaves it readable by its owner alone. Null when either fails.
TESSMARK_PLATFORM_API FileStream open_private_log_file(const std::string& path);

}  // namespace tessmark
