#pragma once

#include <optional>
#include <string>

#include "platform/api.h"

namespace tessmark {

/// The file of a library that this process has loaded, given by its file name. Nothing when it is
/// not loaded; an empty path when the system cannot tell.
TESSMARK_PLATFORM_API std::optional<std::string> loaded_module_path(const std::string& name);

}  // namespace tessmark
