/*
 * Feeds arbitrary bytes to the index file reader, then formats a 512-byte block and builds the
 * calibration table with whatever indexes it took; a RuntimeError may end a round early.
 */
#include "base/runtime_error.h"
#include "diagnostics/automatic/calibration_values.h"
#include "diagnostics/automatic/index_file.h"

using namespace tessmark;
using namespace tessmark::diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (SensorLayout layout : {InitCalDataZR5Sync(), InitCalDataZR60()}) {
        try {
            read_index_file({data, size}, layout);
            FormatCalibrationData(Bytes(512, 1), layout);
            calibration_table(layout);
        } catch (const RuntimeError&) {
            // Refusing is the right answer to most inputs.
        }
    }
    return 0;
}
