#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "base/unit_types.h"

namespace tessmark::diagnostics {

inline const QString kZR5 = QStringLiteral("ZR5");
inline const QString kZR60 = QStringLiteral("ZR60");

/// The hardware type whose sensors are calibrated by their drive level.
inline constexpr std::uint8_t kPwmHardware = unit_type::kStandard;
/// The one whose sensors are calibrated by two gain stages.
inline constexpr std::uint8_t kSyncHardware = unit_type::kSd;

inline constexpr std::uint8_t kZr5StartByte = 0x40;
inline constexpr std::uint8_t kZr60StartByte = 0x41;

/// Which calibration values a sensor has.
enum SensorRole : std::int16_t { kPaperLevels = 0, kClearAndDetect = 1, kUncalibrated = 2 };

/// One sensor of a ZR5 or ZR60. Each "Index" is the place of its value in the calibration array.
struct SensorDescriptor {
    QString SensorName;
    std::uint8_t InitPWM = 0;
    std::uint8_t Clear = 0;
    std::uint8_t Detect = 0;
    std::int16_t ClearIndex = 0;
    std::int16_t DetectIndex = 0;
    std::uint8_t PathAch = 0;
    std::uint8_t PathTgt = 0;
    std::uint8_t PaperTgt = 0;
    std::uint8_t PaperAch = 0;
    std::int16_t ADCIndex = 0;
    std::uint8_t WorkingPWM = 0;
    std::uint8_t ADC = 0;
    std::int16_t PaperTgtIndex = 0;
    std::int16_t PaperAchIndex = 0;
    std::int16_t PathTgtIndex = 0;
    std::int16_t PathAchIndex = 0;
    std::int16_t InitPWMIndex = 0;
    std::int16_t WorkingPWMIndex = 0;
    std::uint8_t SensorType = 0;  ///< The diagnostic program's code for its kind.
    std::uint8_t HardwareType = 0;
    std::uint8_t SensorIndex = 0;  ///< Its entry in the table, and its record in the results.
    SensorRole SensorFunction = kPaperLevels;
    std::uint8_t WorkingGain1 = 0;
    std::uint8_t WorkingGain2 = 0;
    std::uint8_t InitGain1 = 0;
    std::uint8_t InitGain2 = 0;
    std::int16_t WorkingGain1Index = 0;
    std::int16_t WorkingGain2Index = 0;
    std::int16_t InitGain1Index = 0;
    std::int16_t InitGain2Index = 0;
    std::uint8_t PairCode = 0;
    std::uint8_t PairSide = 0;
    /// Whether the index file gave WorkingPWMIndex. If not, WorkingPWM is merely the array's byte
    /// 0.
    bool working_pwm_located = false;
};

/// The sensors of one model and hardware type: lens sensors, position sensors, then the rest.
struct SensorLayout {
    bool is_zr60() const { return DeviceModel == kZR60; }
    bool is_sync() const { return HardwareType == kSyncHardware; }
    /// The entries of the position sensors follow from this one on: front left, front right, start
    /// and rear. Then comes the rear flap.
    int first_position() const { return is_sync() ? 14 : 12; }
    int rear() const { return first_position() + 3; }
    int flap() const { return rear() + 1; }
    /// Of a ZR60.
    int rear_one() const { return flap() + 1; }
    /// Of a ZR5. The stacker's upper sensor follows it.
    int stacker_home() const { return flap() + 1; }

    QString DeviceModel;
    std::uint8_t HardwareType = 0;
    std::vector<SensorDescriptor> SensorTable;
    int LastSensorIndex = 0;
    bool StackerFitted = false;
    std::uint8_t DiagStartByte = kZr5StartByte;
    int PositionSensorCount = 0;
    int LensSensorCount = 0;
    /// The names of two files beside the program.
    QString DiagRamFile;
    QString CalibrationIndexFile;
};

// The four layouts, without offsets and values.
SensorLayout InitCalDataZR5();
SensorLayout InitCalDataZR5Sync();
SensorLayout InitCalDataZR60();
SensorLayout InitCalDataZR60Sync();

std::optional<SensorLayout> layout_for(const QString& DeviceModel, std::uint8_t HardwareType);

}  // namespace tessmark::diagnostics
