#include "platform/running_copies.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

namespace tessmark {
namespace {

int open_lock(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

}  // namespace

RunningCopy::RunningCopy(const std::filesystem::path& lock_file) : lock_(open_lock(lock_file)) {
    if (lock_.is_open()) {
        another_was_running_ = ::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::flock(lock_.get(), LOCK_SH);
    }
}

}  // namespace tessmark
