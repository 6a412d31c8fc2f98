#pragma once

#include <cstdlib>

namespace tessmark::test {

/// Has the fuzzer keep the input for which a rule does not hold.
inline void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace tessmark::test
