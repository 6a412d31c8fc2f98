#include "diagnostics/automatic/calibration_values.h"

#include <algorithm>

#include "diagnostics/sensor_names.h"
#include "services/numbers.h"

namespace tessmark::diagnostics {
namespace {

// A gain stage is a digital potentiometer of 100 kilohms in 256 steps over a fixed resistor.
constexpr double kOhmsPerStep = 100000.0 / 256;
constexpr double kFirstStageOhms = 2000;
constexpr double kSecondStageOhms = 27000;

double stage_gain(std::uint8_t steps, double fixed_ohms) {
    return (steps * kOhmsPerStep + fixed_ohms) / fixed_ohms;
}

QStringList cells(bool present, std::initializer_list<int> values) {
    QStringList result;
    for (const int value : values) {
        result << (present ? QString::number(value) : "-");
    }
    return result;
}

QStringList row_of(const SensorDescriptor& sensor, bool sync) {
    const bool calibrated = sensor.SensorFunction != kUncalibrated;
    QStringList row{shown_sensor_name(sensor.SensorName)};
    row << cells(sensor.SensorFunction == kPaperLevels, {sensor.PaperTgt, sensor.PaperAch})
        << cells(calibrated, {sensor.PathTgt, sensor.PathAch});
    if (sync) {
        row << cells(calibrated, {sensor.InitGain1, sensor.InitGain2,
                                  rounded_total_gain(sensor.InitGain1, sensor.InitGain2)});
    } else {
        row << cells(calibrated, {sensor.InitPWM, sensor.WorkingPWM, sensor.ADC});
    }
    if (calibrated) {
        row << cells(sensor.SensorFunction == kClearAndDetect, {sensor.Clear, sensor.Detect});
    }
    return row;
}

/// Whether `holds` is true of the calibrated ones among the first `count` sensors.
bool all_calibrated(const SensorLayout& layout, int count, bool (*holds)(const SensorDescriptor&)) {
    const auto first = layout.SensorTable.begin();
    return std::all_of(first, first + count, [holds](const SensorDescriptor& sensor) {
        return sensor.SensorFunction == kUncalibrated || holds(sensor);
    });
}

}  // namespace

double total_gain(std::uint8_t gain1, std::uint8_t gain2) {
    return stage_gain(gain1, kFirstStageOhms) * stage_gain(gain2, kSecondStageOhms);
}

int rounded_total_gain(std::uint8_t gain1, std::uint8_t gain2) {
    return round_to<int>(stage_gain(gain1, kFirstStageOhms)) *
           round_to<int>(stage_gain(gain2, kSecondStageOhms));
}

Table calibration_table(const SensorLayout& layout) {
    Table table;
    for (const SensorDescriptor& sensor : layout.SensorTable) {
        if (!sensor.SensorName.isEmpty()) {
            table.push_back(row_of(sensor, layout.is_sync()));
        }
    }
    return table;
}

Verdict calibration_verdict(const SensorLayout& layout) {
    if (layout.SensorTable.empty()) {
        return Verdict::NotTested;
    }
    if (layout.is_sync()) {
        return Verdict::Pass;
    }
    if (!all_calibrated(layout, layout.LastSensorIndex + 1, [](const SensorDescriptor& sensor) {
            return sensor.WorkingPWM != 0 && sensor.WorkingPWM != UINT8_MAX;
        })) {
        return Verdict::Fail;
    }
    const bool all_known =
        all_calibrated(layout, layout.first_position() + layout.PositionSensorCount,
                       [](const SensorDescriptor& sensor) { return sensor.working_pwm_located; });
    return all_known ? Verdict::Pass : Verdict::NotTested;
}

bool has_all_path_targets(const SensorLayout& layout) {
    return all_calibrated(layout, layout.LastSensorIndex,
                          [](const SensorDescriptor& sensor) { return sensor.PathTgt != 0; });
}

}  // namespace tessmark::diagnostics
