#include "formats/datasets/zt_dataset.h"
#include "formats/fuzz/exercises.h"

using namespace tessmark;
using namespace fixtures;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZTDataset dataset(unattended_context());
    exercise_dataset(dataset, {data, size});
    attempt([&] { dataset.AddMathsToGraph(0, 7, 1, 2); }, [&] { dataset.FaceTolerance(1); });
    return 0;
}
