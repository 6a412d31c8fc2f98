/*
 * A constant table, indexed by slot, tells how each sensor is named, addressed and coloured and
 * where its values lie in the calibration block. make_sensor turns an entry into a Sensor and
 * translates its two names on the way, while block_bytes turns the same entry into byte positions.
 * Slots below kLensSensors take their drive bytes from the groups, the later ones from the entry
 * itself.
 */
#include "diagnostics/manual/sensor.h"

#include "diagnostics/sensor_names.h"

namespace tessmark::diagnostics {
namespace {

constexpr int kFirstThroughSensor = 12;

/// The calibration block holds one group for each kind of value.
enum Group {
    // Each value is the byte before its group begins, because places count from 1: the first paper
    // target is byte 25 + 1 = 26.
    kInitialDrives = 0,
    kPaperTargets = 25,
    kPaperLevels = 75,
    kWorkingDrives = 100,
    kAdcValues = 134,
};

struct Design {
    const char* short_name;
    const char* long_name;
    std::uint8_t code;
    LedColour led;
    int place;  ///< Within each group, from 1.
    /// The block bytes of drive levels that lie outside their groups.
    int initial_drive = 0;
    int working_drive = 0;
};

// The index is the slot, so the order matters: lens sensors first, with the through sensors last
// among them, from kFirstThroughSensor on. Neither code nor short name identifies a slot, as code
// 2 and "Position 4" occur more than once.
constexpr std::array<Design, kSensorSlots> kDesigns{{
    {"Lens 1 A", "X1 reflected blue", 2, kBlueLed, 4},
    {"Lens 2 A", "X2 reflected blue", 5, kBlueLed, 13},
    {"Lens 3 A", "X3 reflected blue", 11, kBlueLed, 10},
    {"Lens 4 A", "X4 reflected blue", 14, kBlueLed, 16},
    {"Lens 1 B", "X1 reflected IR", 3, kInfraredLed, 6},
    {"Lens 2 B", "X2 reflected IR", 6, kInfraredLed, 15},
    {"Lens 3 B", "X3 reflected IR", 12, kInfraredLed, 12},
    {"Lens 4 B", "X4 reflected IR", 15, kInfraredLed, 18},
    {"Lens 1 C", "X1 reflected Red", 4, kRedLed, 5},
    {"Lens 2 C", "X2 reflected Red", 7, kRedLed, 14},
    {"Lens 3 C", "X3 reflected Red", 13, kRedLed, 11},
    {"Lens 4 C", "X4 reflected Red", 16, kRedLed, 17},
    {"Lens 2 AT", "X2 Through blue", 8, kBlueLed, 1},
    {"Lens 2 BT", "X2 Through IR", 9, kInfraredLed, 3},
    {"Lens 2 CT", "X2 Through Red", 10, kRedLed, 2},
    {"Lens 4 AT", "X4 Through blue", 17, kBlueLed, 7},
    {"Lens 4 BT", "X4 Through IR", 18, kInfraredLed, 9},
    {"Lens 4 CT", "X4 Through Red", 19, kRedLed, 8},
    {"Position 1", "Front Sensor", 2, kBlueLed, 19, 119, 119},
    {"Position 2", "Start Sensor", 2, kBlueLed, 20, 122, 122},
    {"Position 3", "Rear Sensor", 2, kBlueLed, 22, 125, 125},
    {"Position 4", "BOD Sensor", 2, kBlueLed, 25, 25, 128},
    {"Position 4", "Strim Sensor", 2, kBlueLed, 21, 21, 21},
}};

/// Blue, magenta and red, in the order of LedColour.
constexpr std::array<std::int32_t, 3> kDrawColours{0xFF0000, 0xFF00FF, 0x0000FF};

}  // namespace

// A slot outside the table makes at() throw std::out_of_range.
Sensor make_sensor(int slot) {
    const Design& design = kDesigns.at(slot);
    return {
        .DrawColour = kDrawColours.at(design.led - kBlueLed),
        .LedColourIndex = design.led,
        .CodeNumber = design.code,
        .SensorName = {shown_sensor_name(design.short_name), shown_sensor_name(design.long_name)}};
}

bool is_through_sensor(int slot) {
    return slot >= kFirstThroughSensor && slot < kLensSensors;
}

// Slot 0 has place 4 and gets bytes 29, 79, 4, 104 and 138. Slot 18 has place 19 and gets paper
// bytes 44 and 94, but byte 119 for both drives. Its ADC is 0, the byte of the reply code, which
// stands for none.
BlockBytes block_bytes(int slot) {
    const Design& design = kDesigns.at(slot);
    const bool lens = slot < kLensSensors;
    return {.PaperTgt = kPaperTargets + design.place,
            .PaperAch = kPaperLevels + design.place,
            .InitPWM = lens ? kInitialDrives + design.place : design.initial_drive,
            .WorkingPWM = lens ? kWorkingDrives + design.place : design.working_drive,
            .ADC = lens ? kAdcValues + design.place : 0};
}

}  // namespace tessmark::diagnostics
