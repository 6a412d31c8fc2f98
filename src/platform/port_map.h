#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/api.h"

namespace tessmark {

inline constexpr int kHighestPort = 256;

inline constexpr std::uint16_t kKb7Vendor = 0x0403;
inline constexpr std::uint16_t kKb7Product = 0xF248;
inline constexpr std::uint16_t kKb7SecondProduct = 0x9001;

enum class PortKind {
    Plain,
    Kb7,     ///< Served by the driver of the KB7 download adapter.
    Zt,      ///< A USB communications-class device, such as a ZT validator's own port.
    Hopper,  ///< Served by the driver of a hopper's USB bridge.
};

struct PortInfo {
    int number = 0;
    PortKind kind = PortKind::Plain;
    std::string path;
    /// A name for people, without the port's name.
    std::string description;
    /// The USB identity; zero and empty for other ports.
    std::uint16_t vendor_id = 0;
    std::uint16_t product_id = 0;
    std::string serial_number;
    /// The file and the system's reason when the port numbers could not be stored, so that this
    /// one may change; empty when it is kept.
    std::string number_not_kept;
};

/// The serial ports that are present now, by rising number. Nothing is opened and nothing cached.
/// Real UARTs are 1 to 4. A USB port gets the lowest free number from 5 and keeps it across
/// replugging and restarts.
///
/// TESSMARK_PORTS="7=/dev/pts/3,8=/dev/ttyUSB0:kb7" (kinds: kb7, zt, hopper) replaces discovery,
/// also when it is empty. Its ports are listed as given, whether or not their devices exist.
TESSMARK_PLATFORM_API std::vector<PortInfo> list_ports();

TESSMARK_PLATFORM_API std::optional<PortInfo> find_port(int number);

/// "COM" and the number.
inline std::string port_name(int number) {
    return "COM" + std::to_string(number);
}

}  // namespace tessmark
