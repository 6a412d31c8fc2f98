#pragma once

#include "diagnostics/automatic/sensor_table.h"
#include "diagnostics/calibration_export.h"
#include "diagnostics/verdict.h"

/// What the calibration values of a ZR5 or ZR60 amount to.
namespace tessmark::diagnostics {

/// The amplification of a sync sensor's two gain stages.
double total_gain(std::uint8_t gain1, std::uint8_t gain2);
/// The same as the calibration list shows it, with each stage rounded.
int rounded_total_gain(std::uint8_t gain1, std::uint8_t gain2);

/// One row for each sensor: its name and up to nine values, with "-" for those that it lacks.
Table calibration_table(const SensorLayout& layout);

/// Fails when a drive level has run into its limit, and does not pass while that of a lens or
/// position sensor is unknown. The sync hardware has no drive levels, and always passes.
Verdict calibration_verdict(const SensorLayout& layout);

/// Whether every calibrated sensor but the last has a path target.
bool has_all_path_targets(const SensorLayout& layout);

}  // namespace tessmark::diagnostics
