#include "base/runtime_error.h"
#include "gxphost/version_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        tessmark::VersionInfo info;
        info.load({data, size});
        info.FileVersion();
        info.FileOS();
        info.FileSubType();
    } catch (const tessmark::RuntimeError&) {
        // A refusal is the right answer to most inputs.
    }
    return 0;
}
