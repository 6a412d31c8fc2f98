#pragma once

#include "diagnostics/automatic/test_bench.h"

namespace tessmark::diagnostics {

struct TestChoice {
    bool position = true;
    bool lens = true;
    bool stacker = true;
    bool continue_after_failure = true;
};

/// Runs the chosen tests in their order, from new results. True when those are worth showing.
bool run_tests(TestBench& bench, const TestChoice& choice);

enum class Reinitialisation {
    NotReset,  ///< The diagnostic program did not answer, and may still run.
    NoPort,
    Failed,
    Abandoned,  ///< The validator speaks GXP again, without a new calibration.
    Done,
};

/// Ends the diagnostic program and calibrates the validator on paper. Failures are reported.
Reinitialisation reinitialise(TestBench& bench);

}  // namespace tessmark::diagnostics
