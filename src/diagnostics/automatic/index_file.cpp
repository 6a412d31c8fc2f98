/*
 * Reads sensor offsets from the text of an index file and then uses them to pick each sensor's
 * values out of the calibration array. One table of keys drives both steps: it pairs the wording
 * in the file with the field for the offset and the field for the value. read_index_file must
 * therefore run before FormatCalibrationData on the same layout.
 */
#include "diagnostics/automatic/index_file.h"

#include <array>
#include <charconv>

#include <QStringList>

#include "services/numbers.h"

namespace tessmark::diagnostics {
namespace {

using Entry = SensorDescriptor;

constexpr int kOffsetDigits = 3;
constexpr std::uint8_t kAnyHardware = 0;

// Ties a key to two members of a sensor, its offset and its value. A key for one kind of hardware
// is passed over on the other, both in reading and in copying.
struct Key {
    bool applies_to(const SensorLayout& layout) const {
        return hardware == kAnyHardware || hardware == layout.HardwareType;
    }

    const char* text;
    std::int16_t Entry::*offset;
    std::uint8_t Entry::*value;
    std::uint8_t hardware = kAnyHardware;
};

constexpr std::array<Key, 13> kKeys{{
    {" cal_index=", &Entry::PaperTgtIndex, &Entry::PaperTgt},
    {" cal_ach_index=", &Entry::PaperAchIndex, &Entry::PaperAch},
    {" path_tgt_index=", &Entry::PathTgtIndex, &Entry::PathTgt},
    {" path_ach_index=", &Entry::PathAchIndex, &Entry::PathAch},
    {" init_pwm_index=", &Entry::InitPWMIndex, &Entry::InitPWM, kPwmHardware},
    {" working_pwm_index=", &Entry::WorkingPWMIndex, &Entry::WorkingPWM, kPwmHardware},
    {" init_gain1_index=", &Entry::InitGain1Index, &Entry::InitGain1, kSyncHardware},
    {" init_gain2_index=", &Entry::InitGain2Index, &Entry::InitGain2, kSyncHardware},
    {" working_gain1_index=", &Entry::WorkingGain1Index, &Entry::WorkingGain1, kSyncHardware},
    {" working_gain2_index=", &Entry::WorkingGain2Index, &Entry::WorkingGain2, kSyncHardware},
    {" ADC_index=", &Entry::ADCIndex, &Entry::ADC},
    {" clear_index=", &Entry::ClearIndex, &Entry::Clear},
    {" detect_index=", &Entry::DetectIndex, &Entry::Detect},
}};

/// The number that the leading hexadecimal digits make; 0 without any.
std::int16_t offset_of(const QString& text) {
    const std::string digits = to_latin1(text);
    unsigned offset = 0;
    // Without a leading hexadecimal digit, from_chars leaves the 0 in place. Three digits give at
    // most FFF, or 4095, which fits the 16 bits.
    std::from_chars(digits.data(), digits.data() + digits.size(), offset, 16);
    return narrow<std::int16_t>(offset);
}

bool take_line(const QString& line, SensorLayout& layout) {
    if (line.size() < kOffsetDigits) {
        throw RuntimeError(ErrorNumber::InvalidCall);
    }
    // "X1 IR Reflected cal_index=0A0" splits into the subject "X1 IR Reflected cal_index=" and the
    // digits 0A0, so that sensor's PaperTgtIndex becomes 160.
    const QString subject = line.chopped(kOffsetDigits);
    for (int entry = 0; entry <= layout.LastSensorIndex; ++entry) {
        Entry& sensor = layout.SensorTable.at(entry);
        for (const Key& key : kKeys) {
            // The rest behind the name has to equal the key entirely, so a sensor whose name
            // merely begins another's does not take its line.
            if (key.applies_to(layout) && subject.startsWith(sensor.SensorName) &&
                subject.mid(sensor.SensorName.size()) == QLatin1String(key.text)) {
                sensor.*key.offset = offset_of(line.right(kOffsetDigits));
                // An offset of 0 looks the same as one that was never given, so the flag records
                // that the file had this key.
                if (key.value == &Entry::WorkingPWM) {
                    sensor.working_pwm_located = true;
                }
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int read_index_file(ByteView file, SensorLayout& layout) {
    QString text = from_latin1(file.text(0, file.length()));
    int counted = 0;
    // Line ends of either kind or both work. Empty parts are skipped because take_line would throw
    // on them.
    for (const QString& line : text.replace('\r', '\n').split('\n', Qt::SkipEmptyParts)) {
        counted += take_line(line, layout) ? 1 : 0;
    }
    return counted;
}

void FormatCalibrationData(ByteView CalibrationArray, SensorLayout& layout) {
    for (int entry = 0; entry <= layout.LastSensorIndex; ++entry) {
        Entry& sensor = layout.SensorTable.at(entry);
        for (const Key& key : kKeys) {
            if (key.applies_to(layout)) {
                // A key that the file left out still copies a value, from whatever offset the
                // sensor already had.
                sensor.*key.value = CalibrationArray[sensor.*key.offset];
            }
        }
        sensor.HardwareType = layout.HardwareType;
    }
}

}  // namespace tessmark::diagnostics
