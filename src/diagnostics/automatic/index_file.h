#pragma once

#include "base/bytes.h"
#include "diagnostics/automatic/sensor_table.h"

/// A calibration index file says where each sensor's values lie in the validator's calibration
/// array, in lines such as "X1 IR Reflected cal_index=0A0".
namespace tessmark::diagnostics {

/// Gives the layout's sensors their offsets, and returns how many lines counted. Lines for other
/// sensors and keys are ignored. Throws InvalidCall for a line too short to hold an offset.
int read_index_file(ByteView file, SensorLayout& layout);

/// Copies each value from its offset. Throws OutOfRange for an offset outside the array.
void FormatCalibrationData(ByteView CalibrationArray, SensorLayout& layout);

}  // namespace tessmark::diagnostics
