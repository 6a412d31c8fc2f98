#pragma once

#include "base/bytes.h"
#include "diagnostics/automatic/run_results.h"
#include "diagnostics/automatic/sensor_table.h"

/// What the three tests tell the diagnostic program, and the verdicts that its replies give. A
/// reply of the wrong length records nothing, and its function returns false.
namespace tessmark::diagnostics {

/// A group of bytes for each sensor.
Bytes position_request(const SensorLayout& layout);
bool record_position_reply(const SensorLayout& layout, ByteView data, RunResults& results);
/// The program's own word on the position sensor of that number, from a reply that was recorded.
std::uint8_t position_status(const SensorLayout& layout, ByteView data, int number);

/// The bytes that begin a sensor's group in the lens request.
Bytes lens_targets(const SensorDescriptor& sensor);
Bytes lens_request(const SensorLayout& layout, bool PositionPassed);
bool record_lens_reply(const SensorLayout& layout, ByteView data, RunResults& results);
std::uint8_t lens_status(const SensorLayout& layout, ByteView data, int number);

bool record_stacker_reply(const SensorLayout& layout, ByteView data, RunResults& results);

}  // namespace tessmark::diagnostics
