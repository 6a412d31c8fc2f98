#include <cstdlib>

#include "linklib/codec/bar_code.h"

/// The results must fit the buffers that the library's header asks its callers for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto code = tessmark::link::decode_bar_code({data, size});
    if (code.elements.size() > size || code.digits.size() > size / 5 ||
        code.digits.find_first_not_of("0123456789") != std::string::npos ||
        (code.result == BAR_CODE_OK && code.digits.empty())) {
        std::abort();
    }
    return 0;
}
