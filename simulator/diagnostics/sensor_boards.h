#pragma once

#include <string>
#include <vector>

#include "simulator/hardware.h"
#include "simulator/octets.h"

namespace tessmark::sim {

/// The values that the calibration array holds for each sensor, in their order there.
enum class Setting {
    PaperTarget,
    PaperLevel,
    PathTarget,
    PathLevel,
    InitialDrive,
    WorkingDrive,
    InitialGain1,
    InitialGain2,
    WorkingGain1,
    WorkingGain2,
    Adc,
    Clear,
    Detect,
};

/// The sensors of a ZR5 or ZR60, and the shape of the messages about them.
struct SensorBoard {
    explicit SensorBoard(const Hardware& hardware);

    static std::size_t offset_of(std::size_t sensor, Setting setting);
    /// The file that tells the host those offsets.
    Bytes index_file() const;
    /// The sensor's name as one word in lower case, such as "x1-ir-reflected".
    std::string part_name(std::size_t sensor) const;

    bool zr60;
    bool sync;
    std::vector<std::string> sensors;
    std::size_t first_position;
    std::size_t positions;
    std::size_t lens_groups;
    std::size_t lens_group_size;
    std::size_t position_group_size;
    std::uint8_t start_byte;
    std::string program_name;
    std::string index_name;
};

}  // namespace tessmark::sim
