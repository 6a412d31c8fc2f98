/*
 * Builds the sensor table for each of the four combinations of model and hardware type, and finds
 * the one that fits a device. Each InitCalData function hands its fixed settings and its closing
 * sensors to with_sensors, which puts the lens sensors and the three entrance sensors before them.
 * The order is a contract: first_position(), rear(), flap() and the accessors after them find
 * entries by counting, so a misplaced sensor would be read as another one. Calibration offsets and
 * values keep their defaults here.
 */
#include "diagnostics/automatic/sensor_table.h"

#include <array>

namespace tessmark::diagnostics {
namespace {

// These numbers go unchanged into SensorType, so they must keep their explicit values, including
// the gap before kStacker.
enum Kind : std::uint8_t { kOptical = 0, kPath = 1, kStacker = 3 };

struct Design {
    const char* name;
    Kind kind;
    SensorRole role;
    std::uint8_t pair_code = 0;
    // Side 0 marks a sensor without a pair. The code alone cannot, since code 0 is a real pair: X1
    // IR Reflected has its side 1 and X3 IR Reflected its side 2.
    std::uint8_t pair_side = 0;
};

/// What every layout begins with. The last two are for the sync hardware only, as are the pairs.
constexpr std::array<Design, 14> kLenses{{
    {"X1 IR Reflected", kOptical, kPaperLevels, 0, 1},
    {"X1 Red Reflected", kOptical, kPaperLevels, 1, 1},
    {"X2 UV Reflected", kOptical, kPaperLevels, 2, 1},
    {"X2 IR Reflected", kOptical, kPaperLevels, 3, 1},
    {"X3 IR Reflected", kOptical, kPaperLevels, 0, 2},
    {"X3 Red Reflected", kOptical, kPaperLevels, 1, 2},
    {"X4 UV Reflected", kOptical, kPaperLevels, 2, 2},
    {"X4 IR Reflected", kOptical, kPaperLevels, 3, 2},
    {"X2 IR Through", kOptical, kPaperLevels, 5, 1},
    {"X2 UV Through", kOptical, kPaperLevels, 4, 1},
    {"X4 IR Through", kOptical, kPaperLevels, 5, 2},
    {"X4 UV Through", kOptical, kPaperLevels, 4, 2},
    {"X1 Red Through", kOptical, kPaperLevels, 6, 1},
    {"X3 Red Through", kOptical, kPaperLevels, 6, 2},
}};

constexpr std::array<Design, 3> kPathEntrance{{
    {"Front left", kOptical, kClearAndDetect, 7, 1},
    {"Front Right", kOptical, kClearAndDetect, 7, 2},
    {"Start", kPath, kClearAndDetect, 8, 1},
}};

// The index files spell the names exactly so, although they differ between layouts.
constexpr Design kRear{"Rear", kPath, kClearAndDetect, 8, 2};
constexpr Design kRearFlap{"Rear Flap", kPath, kUncalibrated};
constexpr Design kRearOne{"Rear One", kPath, kClearAndDetect, 9, 1};
constexpr Design kStackerHome{"Stacker Home", kStacker, kUncalibrated};
constexpr Design kStackerCurrent{"Stacker Current", kStacker, kClearAndDetect};
constexpr std::size_t kSmallestTable = 20;

// Needs HardwareType set in the layout, because it decides both the number of lens sensors and
// whether pairs are copied. The last sensors must begin with the rear sensor and the flap. A ZR60
// on sync hardware gets 14 + 3 + 3 = 20 entries, with the rear at 17, the flap at 18 and Rear One
// at 19.
SensorLayout with_sensors(SensorLayout layout, std::initializer_list<Design> last_sensors) {
    std::vector<Design> designs(kLenses.begin(), kLenses.begin() + layout.first_position());
    designs.insert(designs.end(), kPathEntrance.begin(), kPathEntrance.end());
    designs.insert(designs.end(), last_sensors);
    for (const Design& design : designs) {
        // The table's size before push_back is the entry that this sensor is about to take, so
        // SensorIndex and position agree.
        SensorDescriptor sensor{.SensorName = design.name,
                                .SensorType = design.kind,
                                .SensorIndex = static_cast<std::uint8_t>(layout.SensorTable.size()),
                                .SensorFunction = design.role};
        if (layout.is_sync()) {
            sensor.PairCode = design.pair_code;
            sensor.PairSide = design.pair_side;
        }
        layout.SensorTable.push_back(sensor);
    }
    // Taken before the resize, whose filler entries have SensorIndex 0. A ZR60 on PWM hardware has
    // 12 + 3 + 3 = 18 sensors, so this is 17 while the table grows to 20 entries.
    layout.LastSensorIndex = layout.SensorTable.back().SensorIndex;
    layout.SensorTable.resize(std::max(designs.size(), kSmallestTable));
    return layout;
}

}  // namespace

SensorLayout InitCalDataZR5() {
    return with_sensors({.DeviceModel = kZR5,
                         .HardwareType = kPwmHardware,
                         .StackerFitted = true,
                         .DiagStartByte = kZr5StartByte,
                         .PositionSensorCount = 4,
                         .LensSensorCount = 12,
                         .DiagRamFile = "DiagRamZr5.ram",
                         .CalibrationIndexFile = "zr51Index.ind"},
                        {kRear,
                         {"Rear Flag", kPath, kUncalibrated},
                         kStackerHome,
                         {"Stacker Up", kStacker, kUncalibrated},
                         kStackerCurrent});
}

SensorLayout InitCalDataZR5Sync() {
    return with_sensors(
        {.DeviceModel = kZR5,
         .HardwareType = kSyncHardware,
         .StackerFitted = true,
         .DiagStartByte = kZr5StartByte,
         .PositionSensorCount = 4,
         .LensSensorCount = 14,
         .DiagRamFile = "DiagRamZr5s.ram",
         .CalibrationIndexFile = "zr52Index.ind"},
        {kRear, kRearFlap, kStackerHome, {"Stacker up", kStacker, kUncalibrated}, kStackerCurrent});
}

// The rear sensor and the flap are spelled out because their kinds differ from those in kRear and
// kRearFlap. The six position sensors are entries 12 to 17, flap included.
SensorLayout InitCalDataZR60() {
    // Its lens test takes in the two front sensors.
    return with_sensors(
        {.DeviceModel = kZR60,
         .HardwareType = kPwmHardware,
         .DiagStartByte = kZr60StartByte,
         .PositionSensorCount = 6,
         .LensSensorCount = 14,
         .DiagRamFile = "DiagRamZr60.ram",
         .CalibrationIndexFile = "zr601Index.ind"},
        {{"Rear", kOptical, kClearAndDetect}, {"Rear Flap", kStacker, kUncalibrated}, kRearOne});
}

SensorLayout InitCalDataZR60Sync() {
    return with_sensors({.DeviceModel = kZR60,
                         .HardwareType = kSyncHardware,
                         .DiagStartByte = kZr60StartByte,
                         .PositionSensorCount = 6,
                         .LensSensorCount = 14,
                         .DiagRamFile = "DiagRamZr60s.ram",
                         .CalibrationIndexFile = "zr602Index.ind"},
                        {kRear, kRearFlap, kRearOne});
}

// Builds the layouts one after the other and returns the first whose model and hardware type both
// match. Any other combination gives nullopt, so callers must check before they use the result.
std::optional<SensorLayout> layout_for(const QString& DeviceModel, std::uint8_t HardwareType) {
    for (const auto make :
         {InitCalDataZR5, InitCalDataZR5Sync, InitCalDataZR60, InitCalDataZR60Sync}) {
        SensorLayout layout = make();
        if (layout.DeviceModel == DeviceModel && layout.HardwareType == HardwareType) {
            return layout;
        }
    }
    return std::nullopt;
}

}  // namespace tessmark::diagnostics
