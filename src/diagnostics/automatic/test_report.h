#pragma once

#include <map>
#include <vector>

#include "diagnostics/automatic/run_results.h"
#include "diagnostics/automatic/sensor_table.h"
#include "diagnostics/verdict.h"

namespace tessmark::diagnostics {

/// What has a lamp in the diagrams of the note path and the stacker.
enum class Element {
    X1Infrared,
    X1Red,
    X2Infrared,
    X2Ultraviolet,
    X3Infrared,
    X3Red,
    X4Ultraviolet,
    X4Infrared,
    FrontLeft,
    FrontRight,
    Start,
    Rear,
    StackerForward,
    StackerReverse,
    StackerHome,
    StackerUp,
    RearOne,
    ForwardSlots,
    ReverseSlots,
    Flap,
};

/// Only the elements of the tests that were started.
using Lamps = std::map<Element, Verdict>;

struct ReportRow : ResultRow {
    Element LampIndex;
};

/// A run as the results window shows it. Nothing passes that this run did not measure.
struct TestReport {
    std::vector<ReportRow> rows;
    /// A lamp that two sensors share fails with either.
    Lamps lamps;
};

TestReport report_of(const SensorLayout& layout, const RunResults& results);

}  // namespace tessmark::diagnostics
