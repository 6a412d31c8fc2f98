#pragma once

#include "diagnostics/calibration_export.h"
#include "diagnostics/manual/sensor.h"
#include "diagnostics/recalibration.h"

namespace tessmark::diagnostics {

struct CalibrationValue {
    std::uint8_t value = 0;
    bool out_of_range = false;
};

struct CalibrationRow {
    /// The name, the values and the verdict.
    QStringList cells() const;

    QString name;
    /// Paper target, paper achieved, initial and working drive.
    std::array<CalibrationValue, 4> values;
    bool passed = false;
};

/// Judges the sensor of a slot by the values that count for it.
CalibrationRow calibration_row(int slot, const Sensor& sensor);

/// The calibration that a ZR3 or ZR4 keeps for its sensors, and its renewal.
class CalibrationData {
public:
    class View {
    public:
        virtual ~View() = default;
        virtual void show_rows(const std::vector<CalibrationRow>& rows) = 0;
        /// For a validator that cannot tell when its calibration is ready.
        virtual void offer_get_data(bool offered) = 0;
        virtual void show_waiting(bool waiting) = 0;
        virtual bool stop_requested() const = 0;
    };

    CalibrationData(Session& session, SensorSlots& CalibrationSensors, View& view)
        : session_(session), sensors_(CalibrationSensors), view_(view) {}

    /// Reads and shows the calibration. After a failure, which is reported, every value is 0, so
    /// that no sensor passes on what an earlier read found.
    void NewData();
    /// Calibrates on paper. False when the validator was lost on the way, outside diagnostics mode.
    bool reinitialise(Milliseconds limit = kLongestCalibration);
    Table table() const;

private:
    std::optional<GxpReply> GetCal();
    void Initdata();
    void FormatData(const GxpReply& block);
    std::optional<int> read_supported_version(PortGuard& port);
    void calibrate(PortGuard& port, int version, Milliseconds limit);

    Session& session_;
    SensorSlots& sensors_;
    View& view_;
    std::vector<CalibrationRow> rows_;
};

}  // namespace tessmark::diagnostics
