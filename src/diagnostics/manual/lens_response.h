#pragma once

#include "diagnostics/exchanges.h"
#include "diagnostics/manual/sensor.h"
#include "diagnostics/verdict.h"

namespace tessmark::diagnostics {

inline constexpr int kLowestHalfReading = 40;
inline constexpr int kHighestHalfReading = 180;
inline constexpr int kLowestFullReading = 140;
/// A sensor's plot: two passes, each at half and then at full drive.
inline constexpr int kPlotSteps = 64;
inline constexpr int kHighestDrive = 254;

std::uint8_t full_drive(const Sensor& sensor);
std::uint8_t half_drive(const Sensor& sensor);
bool SensorPassed(int half_reading, int full_reading);

/// Lights one sensor's LED and reads the sensor. Empty when no reading came.
std::optional<std::uint8_t> light_and_read(GXPCommands& commands, const Bytes& parameters);

/// The response of the 18 lens sensors of a ZR3 or ZR4 to test paper.
class LensResponseTest {
public:
    class View {
    public:
        virtual ~View() = default;
        virtual void paper_wait_ended() = 0;
        virtual void sensor_started(int slot) = 0;
        /// One step further in the sensor's plot.
        virtual void PlotReading(int slot, std::uint8_t reading) = 0;
        virtual void sensor_judged(int slot, bool passed) = 0;
        virtual bool stop_requested() const = 0;
    };

    LensResponseTest(Session& session, SensorSlots& CalibrationSensors)
        : session_(session), sensors_(CalibrationSensors) {}

    void InitSensors();
    /// Takes the drive levels from the validator. A failure is reported.
    bool ReadSensorCalibration();
    /// A pass only when all 18 were measured and passed.
    Verdict run(View& view);

private:
    Verdict test_sensors(View& view);
    Verdict test_sensor(int slot, View& view);

    Session& session_;
    SensorSlots& sensors_;
    bool calibrated_ = false;
};

}  // namespace tessmark::diagnostics
