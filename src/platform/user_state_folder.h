#pragma once

#include <filesystem>

#include "platform/api.h"

namespace tessmark {

/// Where the libraries keep what must outlast a run. It may not exist yet, and is empty for a user
/// without a home folder.
TESSMARK_PLATFORM_API std::filesystem::path user_state_folder();

}  // namespace tessmark
