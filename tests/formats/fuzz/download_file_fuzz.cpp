#include "formats/fuzz/exercises.h"

using namespace tessmark;
using namespace fixtures;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PRVDownloadFile file(unattended_context());
    attempt([&] { file.OpenArray({data, size}); });
    exercise_download_file(file);
    return 0;
}
