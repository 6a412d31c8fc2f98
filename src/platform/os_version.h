#pragma once

#include <string>

#include "platform/api.h"

namespace tessmark {

/// The platform number of the NT family, and of every system that behaves like it: ports are
/// listed by the system, and can be read and written at the same time.
inline constexpr int kNtClassPlatform = 2;

struct OsVersion {
    int platform = kNtClassPlatform;
    int major = 0;
    int minor = 0;
    int build = 0;
    std::string name;
};

/// On Linux the three numbers are those of the kernel's release.
TESSMARK_PLATFORM_API OsVersion os_version();

}  // namespace tessmark
