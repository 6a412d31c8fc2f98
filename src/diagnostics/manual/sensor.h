#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QString>

namespace tessmark::diagnostics {

inline const QString kZR3 = QStringLiteral("ZR3");
inline const QString kZR4 = QStringLiteral("ZR4");

enum LedColour : std::int16_t { kBlueLed = 1, kInfraredLed = 2, kRedLed = 3 };

/// One optical sensor of a ZR3 or ZR4.
struct Sensor {
    enum Name { kShortName, kLongName };

    const QString& long_name() const { return SensorName[kLongName]; }

    std::uint8_t HardwareType = 0;
    std::uint8_t sensorType = 0;
    std::uint8_t SensorIndex = 0;
    std::uint8_t Tgt = 0;
    std::uint8_t ACH = 0;
    std::int16_t SensorFunction = 0;
    std::uint8_t WorkingGain1 = 0;
    std::uint8_t WorkingGain2 = 0;
    std::uint8_t InitGain1 = 0;
    std::uint8_t InitGain2 = 0;
    std::int16_t WorkingGain2Index = 0;
    std::int16_t WorkingGain1Index = 0;
    std::int16_t InitGain2Index = 0;
    std::int16_t InitGain1Index = 0;
    std::uint8_t PairCode = 0;
    std::uint8_t PairSide = 0;
    std::uint8_t ADC = 0;
    std::uint8_t Gain1 = 0;
    std::uint8_t Gain2 = 0;
    std::uint8_t InitPWM = 0;
    std::uint8_t PaperAch = 0;
    std::uint8_t PaperTgt = 0;
    std::uint8_t PWMAdjust = 0;   ///< Added to the working drive for the lens test's full drive.
    std::int32_t DrawColour = 0;  ///< 0x00BBGGRR.
    std::uint8_t WorkingPWM = 0;
    std::int16_t LedColourIndex = 0;  ///< A LedColour.
    bool Status = false;              ///< Whether its calibration values are in range.
    std::uint8_t MinOutput = 0;
    std::uint8_t MaxOutput = 0;
    std::uint8_t GainValue = 0;
    std::uint8_t Detect = 0;
    std::uint8_t Clear = 0;
    std::uint8_t CodeNumber = 0;  ///< Addresses the sensor in a request.
    std::uint8_t MinPWM = 0;
    std::uint8_t MaxPWM = 0;
    std::array<QString, 2> SensorName;
};

inline constexpr int kLensSensors = 18;
inline constexpr int kSensorSlots = 23;

/// The lens sensors, then the position sensors. A window fills the slots that it needs afresh.
using SensorSlots = std::array<std::optional<Sensor>, kSensorSlots>;

/// The sensor of a slot, with its names, code and colours and nothing else.
Sensor make_sensor(int slot);
bool is_through_sensor(int slot);

/// Where a slot's values lie in the calibration block, counting the reply code as byte 0.
struct BlockBytes {
    int PaperTgt;
    int PaperAch;
    int InitPWM;
    int WorkingPWM;
    int ADC;  ///< Of a lens sensor only.
};

BlockBytes block_bytes(int slot);

}  // namespace tessmark::diagnostics
