#pragma once

#include <stdexcept>

namespace tessmark::egxp {

/// Passes on the result of an OpenSSL call, and throws where it stands for a failure.
template <class Result>
Result checked(Result result) {
    if (!result) {
        throw std::runtime_error("OpenSSL failed");
    }
    return result;
}

}  // namespace tessmark::egxp
