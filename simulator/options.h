#pragma once

#include <cstdint>
#include <string>

#include "simulator/hardware.h"

namespace tessmark::sim {

inline constexpr std::uint8_t kHighestAddress = 0x7E;

/// How a simulated validator leaves the factory and how it is connected.
struct Options {
    Model model = Model::ZT60;
    std::uint8_t unit_code = 0;  ///< 0 for the usual one of the model.
    std::uint8_t address = 0;
    std::uint32_t serial_number = 4'210'773;
    int firmware_version = 0;  ///< Times 100; 0 for the usual one of the model.
    /// Whether the firmware knows GXP 0x0C. Older firmware of a ZR3 or ZR4 keeps its serial number
    /// only in its identity block.
    bool serial_command = true;
    std::string interface = "GXP";  ///< The interface that the firmware text names.
    bool paced = false;             ///< Whether bytes take as long as they would on a wire.
    bool usb = false;               ///< A USB device has no baud rate to get wrong.
};

}  // namespace tessmark::sim
