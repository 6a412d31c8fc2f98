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
    Abandoned,    ///< The validator speaks GXP again, without a new calibration.
    Unconfirmed,  ///< The firmware is too old to tell whether it has finished.
    Done,
};

/// Ends the diagnostic program and calibrates the validator on paper. Failures are reported.
Reinitialisation reinitialise(TestBench& bench);

/// Whether the values that a device check has read since are those of a new calibration, and may
/// be judged. Says so when an unconfirmed one has left them as they were `before`.
bool is_renewed(TestBench& bench, Reinitialisation outcome, const SensorLayout& before);

}  // namespace tessmark::diagnostics
