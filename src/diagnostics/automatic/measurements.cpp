/*
 * Builds the requests of the position and lens tests from the calibrated layout, and turns the
 * replies of these and the stacker test into verdicts in RunResults. A request holds one group per
 * sensor with room for the readings, and the reply has the same groups with that room filled,
 * followed by a few bytes on motors or paper. Each record function checks the length first, then
 * judges the sensors through measured and the gain limits. The position reply has to be recorded
 * before the lens reply, which builds on some of its verdicts.
 */
#include "diagnostics/automatic/measurements.h"

#include "diagnostics/automatic/calibration_values.h"
#include "services/numbers.h"

namespace tessmark::diagnostics {
namespace {

/// A reply's group for a sensor is the request's, with these filled in behind the targets.
enum Reading { kDrive, kAdc, kStatus, kGain1, kGain2 };
// The number of target bytes before the readings. They have to match what lens_targets and
// position_request write, or the readings are taken from the wrong place.
constexpr int kLensReadings = 5;
constexpr int kPositionReadings = 7;

constexpr int kLensTolerance = 150;
constexpr int kPositionTolerance = 100;
constexpr double kHighestZr5LensGain = 80;
constexpr double kHighestZr60LensGain = 90;
constexpr double kHighestPositionGain = 100;

// Sync sensors whose own status does not count.
constexpr int kZr5SaturatingLens = 9;  ///< Only with its first stage at the top and its second off.
constexpr std::array kZr60ExcusedLenses{4, 8};
constexpr int kExcusedPositionSensor = 19;

/// What follows the groups of a position reply.
enum DriveBlock { kForwardSlots = 0, kReverseSlots = 2, kDriveFlags = 4, kDriveBlockSize = 5 };
/// A stacker reply.
enum StackerReply { kStackerFlags, kStackerSensorFlags, kStackerReplySize };

/// The ZR60 and the sync hardware have room for the two gain stages in every group.
int group_size(const SensorLayout& layout, int readings) {
    // The last reading's index plus one is the number of readings. A lens group has 5 + 3 = 8
    // bytes, or 5 + 5 = 10 with the gains, and a position group has 10 or 12.
    return readings + 1 + (layout.is_sync() || layout.is_zr60() ? kGain2 : kStatus);
}

ByteView readings_of(const SensorLayout& layout, ByteView data, int readings, int number) {
    // For position sensor 2 in groups of 10 bytes the view begins at 2 * 10 + 7 = 27, so its
    // status is byte 29.
    return data.from(number * group_size(layout, readings) + readings);
}

void append_group(Bytes& request, Bytes group, int size) {
    // Growing the group adds zeros in the places that the program fills with its readings.
    group.resize(size);
    append(request, group);
}

int pwm_offset(const SensorTestResult& result) {
    const int adc_rise = result.ReadADC - result.ADC;
    // Without a rise in the ADC value the plain PWM difference is the offset, which also keeps
    // zero out of the divisor.
    return adc_rise > 0 ? round_to<int>(result.ReadPWM - result.InitPWM / (2.0 * adc_rise))
                        : result.ReadPWM - result.InitPWM;
}

/// What the lens test and the position test make of a sensor's readings alike.
SensorTestResult measured(const SensorLayout& layout, const SensorDescriptor& sensor,
                          ByteView readings, int tolerance) {
    SensorTestResult result{.SensorName = sensor.SensorName,
                            .ReadPWM = readings[kDrive],
                            .ReadADC = readings[kAdc],
                            .InitPWM = sensor.InitPWM,
                            .ADC = sensor.ADC,
                            .NotTested = false};
    // The status byte has opposite meanings: 0 is a pass on sync hardware and a failure on PWM
    // hardware. Sync sensors have no PWM figures, so their tolerance follows the status, while a
    // PWM sensor can pass and still be out of tolerance.
    if (layout.is_sync()) {
        result.Passed = result.InTolerance = readings[kStatus] == 0;
        result.Gain1 = readings[kGain1];
        result.Gain2 = readings[kGain2];
    } else {
        result.Passed = readings[kStatus] != 0;
        result.PWMShift = result.InitPWM - result.ReadPWM;
        result.PWMOffset = pwm_offset(result);
        result.InTolerance = std::abs(result.PWMOffset) <= tolerance;
    }
    return result;
}

void excuse(SensorTestResult& result) {
    result.Passed = result.InTolerance = true;
}

/// No setting gives a gain below 1, so only the top needs a limit.
void limit_gain(SensorTestResult& result, double highest) {
    // The limit can only take a pass away, never give one, and it leaves InTolerance as it is. Its
    // place before or after excuse therefore decides which of the two wins.
    result.Passed = result.Passed && total_gain(result.Gain1, result.Gain2) <= highest;
}

void judge_sync_lens(const SensorLayout& layout, int index, SensorTestResult& result) {
    if (layout.is_zr60()) {
        // On the ZR60 the excuse comes after the limit, so lenses 4 and 8 pass at whatever gain.
        // On the ZR5 it comes before, so lens 9 must still keep to its limit.
        limit_gain(result, kHighestZr60LensGain);
        if (std::count(kZr60ExcusedLenses.begin(), kZr60ExcusedLenses.end(), index) != 0) {
            excuse(result);
        }
        return;
    }
    if (index == kZr5SaturatingLens && result.Gain1 == UINT8_MAX && result.Gain2 == 0) {
        excuse(result);
    }
    limit_gain(result, kHighestZr5LensGain);
}

/// For a sensor that can only work or not.
void record_switch(const SensorLayout& layout, int entry, bool passed, RunResults& results) {
    const SensorDescriptor& sensor = layout.SensorTable.at(entry);
    // The whole record is replaced, and it is filed under the sensor's SensorIndex, which need not
    // be its place in the table.
    results.SensorResults.at(sensor.SensorIndex) = {
        .SensorName = sensor.SensorName, .Passed = passed, .InTolerance = true, .NotTested = false};
}

void record_motors(Motor forward, ByteView data, int flags, RunResults& results) {
    for (const int direction : {0, 1}) {
        // The reverse motor follows the forward one in Motor, just as its bit follows in the
        // flags. SlotCount is not touched, so counts stored earlier survive.
        MotorTestResult& motor = results.MotorResults.at(forward + direction);
        motor.Passed = data.bit(flags, direction);
        motor.NotTested = false;
    }
}

/// The last bytes of a lens reply tell what the paper did on its way out.
void record_rear_end(const SensorLayout& layout, ByteView data, RunResults& results) {
    // The end of the reply differs by device. On a ZR5 the last byte is the flap's. A sync ZR60
    // has its flap recorded as passed without a look at the data. On a PWM ZR60 the flap's byte is
    // the last but one, and the last holds a bit for each of the two rear sensors.
    const auto last = data.length() - 1;
    if (!layout.is_zr60()) {
        record_switch(layout, layout.flap(), data[last] != 0, results);
    } else if (layout.is_sync()) {
        record_switch(layout, layout.flap(), true, results);
    } else {
        record_switch(layout, layout.flap(), data[last - 1] != 0, results);
        // Seeing the paper does not make up for a failure in the position test.
        int bit = 0;
        for (const int entry : {layout.rear_one(), layout.rear()}) {
            SensorTestResult& result = results.SensorResults.at(entry);
            // The bit is read first so that the count also moves on for a sensor that has already
            // failed. Reversing the operands would give the next sensor the wrong bit.
            result.Passed = data.bit(last, bit++) && result.Passed;
        }
    }
}

}  // namespace

Bytes position_request(const SensorLayout& layout) {
    Bytes request;
    for (int number = 0; number < layout.PositionSensorCount; ++number) {
        const SensorDescriptor& sensor = layout.SensorTable.at(layout.first_position() + number);
        Bytes group = layout.is_sync() ? Bytes{sensor.PairCode, sensor.PairSide, sensor.PathTgt}
                                       : Bytes{sensor.WorkingPWM, sensor.ADC, sensor.PaperTgt};
        append(group, Bytes{sensor.Clear, sensor.Detect, sensor.SensorIndex, sensor.SensorType});
        if (layout.is_sync()) {
            // The three zeros hold the places of the drive, ADC and status readings, so the
            // working gains lie where the reply has its gains.
            append(group, Bytes{0, 0, 0, sensor.WorkingGain1, sensor.WorkingGain2});
        }
        append_group(request, group, group_size(layout, kPositionReadings));
    }
    return request;
}

bool record_position_reply(const SensorLayout& layout, ByteView data, RunResults& results) {
    const int groups_size = layout.PositionSensorCount * group_size(layout, kPositionReadings);
    // Three sensors on a PWM ZR5 make 3 * 10 + 5 = 35 bytes. Nothing is written to the results
    // before this check.
    if (data.length() != groups_size + kDriveBlockSize) {
        return false;
    }
    for (int number = 0; number < layout.PositionSensorCount; ++number) {
        const SensorDescriptor& sensor = layout.SensorTable.at(layout.first_position() + number);
        SensorTestResult& result = results.SensorResults.at(sensor.SensorIndex);
        result = measured(layout, sensor, readings_of(layout, data, kPositionReadings, number),
                          kPositionTolerance);
        if (layout.is_sync()) {
            if (sensor.SensorIndex == kExcusedPositionSensor) {
                // The excuse covers only the sensor's status. The gain limit follows it and
                // applies to this sensor as well.
                excuse(result);
            }
            limit_gain(result, kHighestPositionGain);
        }
        // A ZR60 has its flap among these sensors, but only the lens test's paper can move it.
        result.NotTested = sensor.SensorIndex == layout.flap();
    }
    // The drive block lies behind the last group: two slot counts of 16 bits, high byte first, and
    // then the flags of both directions.
    const ByteView drive = data.from(groups_size);
    results.MotorResults[kForwardDrive].SlotCount = drive.be16(kForwardSlots);
    results.MotorResults[kReverseDrive].SlotCount = drive.be16(kReverseSlots);
    record_motors(kForwardDrive, drive, kDriveFlags, results);
    return true;
}

std::uint8_t position_status(const SensorLayout& layout, ByteView data, int number) {
    return readings_of(layout, data, kPositionReadings, number)[kStatus];
}

Bytes lens_targets(const SensorDescriptor& sensor) {
    return {sensor.WorkingPWM, sensor.ADC, sensor.PaperTgt, sensor.PathTgt, sensor.SensorIndex};
}

Bytes lens_request(const SensorLayout& layout, bool PositionPassed) {
    Bytes request;
    for (int entry = 0; entry < layout.LensSensorCount; ++entry) {
        append_group(request, lens_targets(layout.SensorTable.at(entry)),
                     group_size(layout, kLensReadings));
    }
    // One byte behind the groups tells the program how the position test went.
    request.push_back(PositionPassed ? UINT8_MAX : 0);
    return request;
}

bool record_lens_reply(const SensorLayout& layout, ByteView data, RunResults& results) {
    // The tail is what record_rear_end reads, counting from the end. Ten lens sensors on a PWM ZR5
    // make 10 * 8 + 3 = 83 bytes.
    const int tail_size = layout.is_zr60() ? 4 : 3;
    if (data.length() != layout.LensSensorCount * group_size(layout, kLensReadings) + tail_size) {
        return false;
    }
    // Where the groups run on into the front sensors, those are not judged here.
    for (int entry = 0; entry < layout.first_position(); ++entry) {
        const SensorDescriptor& sensor = layout.SensorTable.at(entry);
        SensorTestResult& result = results.SensorResults.at(sensor.SensorIndex);
        result = measured(layout, sensor, readings_of(layout, data, kLensReadings, entry),
                          kLensTolerance);
        if (layout.is_sync()) {
            judge_sync_lens(layout, sensor.SensorIndex, result);
        }
    }
    record_rear_end(layout, data, results);
    return true;
}

std::uint8_t lens_status(const SensorLayout& layout, ByteView data, int number) {
    return readings_of(layout, data, kLensReadings, number)[kStatus];
}

bool record_stacker_reply(const SensorLayout& layout, ByteView data, RunResults& results) {
    if (data.length() != kStackerReplySize) {
        return false;
    }
    record_motors(kForwardStacker, data, kStackerFlags, results);
    for (const int sensor : {0, 1}) {
        // The two stacker sensors are neighbours in the table, and their bits have the same order.
        record_switch(layout, layout.stacker_home() + sensor, data.bit(kStackerSensorFlags, sensor),
                      results);
    }
    return true;
}

}  // namespace tessmark::diagnostics
