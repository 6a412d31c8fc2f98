#include "platform/private_log_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/descriptor.h"

namespace tessmark {

FileStream open_private_log_file(const std::string& path) {
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    const Descriptor file(
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kOwnerOnly));
    struct stat status {};
    // A terminal or a pipe keeps nothing, and its mode is not ours to change.
    const bool is_private = file.is_open() && ::fstat(file.get(), &status) == 0 &&
                            (!S_ISREG(status.st_mode) || ::fchmod(file.get(), kOwnerOnly) == 0);
    return {is_private ? ::fdopen(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0), "a") : nullptr,
            std::fclose};
}

}  // namespace tessmark
