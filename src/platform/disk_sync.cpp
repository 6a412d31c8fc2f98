#include "platform/disk_sync.h"

#include <cerrno>

#include <unistd.h>

namespace tessmark {

std::error_code sync_to_disk(int descriptor) {
    int result = 0;
    do {
        result = ::fsync(descriptor);
    } while (result != 0 && errno == EINTR);
    // A pipe or a terminal keeps nothing to sync.
    const bool kept = result == 0 || errno == EINVAL || errno == EROFS;
    return kept ? std::error_code() : std::error_code(errno, std::system_category());
}

}  // namespace tessmark
