#include "platform/os_version.h"

#include <sstream>

#include <sys/utsname.h>

namespace tessmark {

OsVersion os_version() {
    OsVersion version;
    utsname system{};
    if (::uname(&system) == 0) {
        version.name = system.sysname;
        char dot = 0;
        std::istringstream(system.release) >> version.major >> dot >> version.minor >> dot >>
            version.build;
    }
    return version;
}

}  // namespace tessmark
