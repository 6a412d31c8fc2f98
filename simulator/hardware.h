#pragma once

#include <cstdint>
#include <string_view>

namespace tessmark::sim {

enum class Model { ZR3, ZR4, ZR5, ZR60, ZR61, ZR800, ZT30, ZT60, ZT120, CcTalk };

enum class Family {
    Older,  ///< ZR3 and ZR4.
    Newer,  ///< ZR5 and ZR60.
    Table,  ///< Devices with a configuration table.
};

/// Unit codes that select a variant of a model.
inline constexpr std::uint8_t kOpticalUnit = 6;      ///< ZR3, ZR4 without a magnetic head.
inline constexpr std::uint8_t kMagHeadUnit = 10;     ///< ZR3, ZR4 with one.
inline constexpr std::uint8_t kSyncSensorUnit = 21;  ///< ZR5SD, ZR60SD.
inline constexpr std::uint8_t kZr5TableUnit = 34;    ///< A ZR5 with a configuration table.
inline constexpr std::uint8_t kZr60TableUnit = 35;   ///< A ZR60 with one.

/// What is fixed about a validator when it is made.
struct Hardware {
    /// A `unit` of 0 means the usual unit code of the model.
    Hardware(Model which, std::uint8_t unit = 0);

    Model model;
    std::string_view name;
    Family family;
    std::uint8_t unit_code;
    std::uint8_t type_code;        ///< What a download header must name.
    std::string_view text_prefix;  ///< How the firmware text begins.
    char dataset_digit;            ///< The sixth character of its dataset codes.
    int factory_version;           ///< Times 100.

    bool speaks_gxp() const { return model != Model::CcTalk; }
    /// Whether a ZR3 or ZR4 takes files with this type code.
    bool takes_older_type(std::uint8_t type) const;
};

/// The model of a name, in either case. Throws std::invalid_argument.
Model model_named(std::string_view name);

}  // namespace tessmark::sim
