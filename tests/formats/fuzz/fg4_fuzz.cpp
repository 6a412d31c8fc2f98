#include "formats/fuzz/exercises.h"

using namespace tessmark;
using namespace fixtures;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    exercise_group({data, size}, "PRV4");
    return 0;
}
