#include "simulator/diagnostics/sensor_boards.h"

#include <array>
#include <cctype>

#include <fmt/format.h>

namespace tessmark::sim {
namespace {

constexpr std::size_t kRecordSize = 16;
/// In the order of Setting.
constexpr std::array kKeys{"cal",           "cal_ach",       "path_tgt",   "path_ach",
                           "init_pwm",      "working_pwm",   "init_gain1", "init_gain2",
                           "working_gain1", "working_gain2", "ADC",        "clear",
                           "detect"};

std::vector<std::string> sensors_of(bool zr60, bool sync) {
    std::vector<std::string> names{"X1 IR Reflected", "X1 Red Reflected", "X2 UV Reflected",
                                   "X2 IR Reflected", "X3 IR Reflected",  "X3 Red Reflected",
                                   "X4 UV Reflected", "X4 IR Reflected",  "X2 IR Through",
                                   "X2 UV Through",   "X4 IR Through",    "X4 UV Through"};
    if (sync) {
        names.insert(names.end(), {"X1 Red Through", "X3 Red Through"});
    }
    names.insert(names.end(), {"Front left", "Front Right", "Start", "Rear"});
    if (zr60) {
        names.insert(names.end(), {"Rear Flap", "Rear One"});
    } else {
        names.insert(names.end(), {sync ? "Rear Flap" : "Rear Flag", "Stacker Home",
                                   sync ? "Stacker up" : "Stacker Up", "Stacker Current"});
    }
    return names;
}

}  // namespace

SensorBoard::SensorBoard(const Hardware& hardware)
    : zr60(hardware.model == Model::ZR60),
      sync(hardware.unit_code == kSyncSensorUnit),
      sensors(sensors_of(zr60, sync)),
      first_position(sync ? 14 : 12),
      positions(zr60 ? 6 : 4),
      lens_groups(zr60 || sync ? 14 : 12),
      lens_group_size(zr60 || sync ? 10 : 8),
      position_group_size(zr60 || sync ? 12 : 10),
      start_byte(zr60 ? 0x41 : 0x40),
      program_name(fmt::format("DiagRamZr{}{}.ram", zr60 ? 60 : 5, sync ? "s" : "")),
      index_name(fmt::format("zr{}{}Index.ind", zr60 ? 60 : 5, sync ? 2 : 1)) {}

std::size_t SensorBoard::offset_of(std::size_t sensor, Setting setting) {
    // The array's first record is empty, so that an offset which the host missed shows.
    return (sensor + 1) * kRecordSize + static_cast<std::size_t>(setting);
}

Bytes SensorBoard::index_file() const {
    std::string lines;
    for (std::size_t sensor = 0; sensor < sensors.size(); ++sensor) {
        for (std::size_t key = 0; key < kKeys.size(); ++key) {
            lines += fmt::format("{} {}_index={:03X}\r\n", sensors[sensor], kKeys[key],
                                 offset_of(sensor, static_cast<Setting>(key)));
        }
    }
    return ascii(lines);
}

std::string SensorBoard::part_name(std::size_t sensor) const {
    std::string name = sensors.at(sensor);
    for (char& letter : name) {
        letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
    }
    return name;
}

}  // namespace tessmark::sim
