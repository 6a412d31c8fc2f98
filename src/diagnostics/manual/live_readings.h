#pragma once

#include "diagnostics/exchanges.h"
#include "diagnostics/manual/sensor.h"

/// Reading one sensor of a ZR3 or ZR4 over and over, until a stop or a failure, which is reported.
namespace tessmark::diagnostics {

/// From this reading on, the rear flap counts as seen.
inline constexpr int kFlapThreshold = 80;

using ShowReading = std::function<void(std::uint8_t reading)>;

/// False when it ended with a failure.
bool watch_rear_flap(Session& session, const ShowReading& show, const StopRequest& stop_requested);

/// `choose_drive` is offered the level of a ramp, and gives the level to use.
bool watch_sensor(Session& session, const Sensor& sensor,
                  const std::function<std::uint8_t(int ramp)>& choose_drive,
                  const ShowReading& show, const StopRequest& stop_requested);

/// The drive level that a typed text stands for.
std::uint8_t typed_drive(const QString& text);

}  // namespace tessmark::diagnostics
