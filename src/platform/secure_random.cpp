#include "platform/secure_random.h"

#include <cerrno>

#include <sys/random.h>

#include "base/runtime_error.h"

namespace tessmark {

void fill_secure_random(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const auto count = ::getrandom(bytes.data(), bytes.size(), 0);
        if (count > 0) {
            bytes = bytes.subspan(count);
        } else if (errno != EINTR) {
            throw RuntimeError(ErrorNumber::Internal, "no secure random numbers");
        }
    }
}

std::uint64_t secure_random_below(std::uint64_t limit) {
    if (limit == 0) {
        throw RuntimeError(ErrorNumber::InvalidCall);
    }
    // Values below 2^64 mod limit would favour the low results.
    const std::uint64_t surplus = -limit % limit;
    std::uint64_t value = 0;
    do {
        fill_secure_random({reinterpret_cast<std::uint8_t*>(&value), sizeof value});
    } while (value < surplus);
    return value % limit;
}

}  // namespace tessmark
