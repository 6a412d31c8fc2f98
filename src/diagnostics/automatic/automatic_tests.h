#pragma once

#include "diagnostics/automatic/test_bench.h"

/// The three tests of the diagnostic program. Each is true only when it has recorded its results,
/// and none shows a message box.
namespace tessmark::diagnostics {

/// Without `RecordResults` it only runs the drive, and gives false.
bool RunStaticPosTest(TestBench& bench, bool RecordResults);
bool RunLensTest(TestBench& bench, bool PositionPassed);
bool RunStackerTest(TestBench& bench);

}  // namespace tessmark::diagnostics
