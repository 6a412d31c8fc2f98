#include "formats/datasets/zr3_dataset.h"
#include "formats/fuzz/exercises.h"

using namespace tessmark;
using namespace fixtures;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZR3Dataset dataset(unattended_context());
    exercise_dataset(dataset, {data, size});
    return 0;
}
