#pragma once

#include <filesystem>

#include "platform/api.h"
#include "platform/descriptor.h"

namespace tessmark {

/// Counts this process among the running copies of the program for as long as it lives. The system
/// withdraws the mark when the process dies, so a crash leaves nothing stale.
class TESSMARK_PLATFORM_API RunningCopy {
public:
    /// Copies know of each other through `lock_file`, which is made when missing.
    explicit RunningCopy(const std::filesystem::path& lock_file);

    bool another_was_running() const { return another_was_running_; }

private:
    Descriptor lock_;
    bool another_was_running_ = false;
};

}  // namespace tessmark
