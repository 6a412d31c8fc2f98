#include "platform/port_discovery.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <libudev.h>

#include "platform/usb_port_numbers.h"

namespace tessmark {
namespace {

template <class Object>
using Owned = std::unique_ptr<Object, Object* (*)(Object*)>;

constexpr std::array<std::string_view, 4> kUartNames{"ttyS0", "ttyS1", "ttyS2", "ttyS3"};

struct DriverKind {
    std::string_view driver;
    PortKind kind;
};

constexpr std::array<DriverKind, 3> kDriverKinds{
    {{"ftdi_sio", PortKind::Kb7}, {"cdc_acm", PortKind::Zt}, {"cp210x", PortKind::Hopper}}};

std::string text(const char* value) {
    return value != nullptr ? value : "";
}

std::string attribute(udev_device* device, const char* name) {
    return text(udev_device_get_sysattr_value(device, name));
}

std::uint16_t hex_attribute(udev_device* device, const char* name) {
    return static_cast<std::uint16_t>(std::strtoul(attribute(device, name).c_str(), nullptr, 16));
}

std::optional<PortInfo> uart_port(udev_device* terminal) {
    const auto name =
        std::find(kUartNames.begin(), kUartNames.end(), text(udev_device_get_sysname(terminal)));
    // The kernel offers these devices, as type 0, also where there is no chip behind them.
    if (name == kUartNames.end() || attribute(terminal, "type") == "0") {
        return std::nullopt;
    }
    return PortInfo{.number = static_cast<int>(name - kUartNames.begin()) + 1,
                    .path = text(udev_device_get_devnode(terminal)),
                    .description = "Serial port"};
}

PortInfo usb_port(udev_device* terminal, udev_device* interface, udev_device* device) {
    PortInfo port{.path = text(udev_device_get_devnode(terminal)),
                  .description = attribute(device, "product"),
                  .vendor_id = hex_attribute(device, "idVendor"),
                  .product_id = hex_attribute(device, "idProduct"),
                  .serial_number = attribute(device, "serial")};
    if (port.description.empty()) {
        port.description = "USB serial port";
    }
    for (const DriverKind& entry : kDriverKinds) {
        if (entry.driver == text(udev_device_get_driver(interface))) {
            port.kind = entry.kind;
        }
    }
    return port;
}

/// What tells a port from all others when it comes back: its serial number or, where that is
/// missing or taken by a twin, the socket that it is plugged into.
std::string usb_identity(udev_device* interface, udev_device* device,
                         const std::vector<std::string>& taken) {
    const std::string model = attribute(device, "idVendor") + ":" + attribute(device, "idProduct") +
                              ":" + attribute(interface, "bInterfaceNumber") + ":";
    std::string identity = model + attribute(device, "serial");
    if (identity == model || std::count(taken.begin(), taken.end(), identity) != 0) {
        identity = model + "@" + text(udev_device_get_sysname(device));
    }
    while (std::count(taken.begin(), taken.end(), identity) != 0) {
        identity += '+';
    }
    return identity;
}

std::vector<Owned<udev_device>> terminals(udev* context) {
    std::vector<Owned<udev_device>> found;
    const Owned<udev_enumerate> search(udev_enumerate_new(context), udev_enumerate_unref);
    udev_enumerate_add_match_subsystem(search.get(), "tty");
    udev_enumerate_scan_devices(search.get());
    for (auto* entry = udev_enumerate_get_list_entry(search.get()); entry != nullptr;
         entry = udev_list_entry_get_next(entry)) {
        if (auto* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry))) {
            found.emplace_back(device, udev_device_unref);
        }
    }
    return found;
}

}  // namespace

std::vector<PortInfo> discover_ports() {
    const Owned<udev> context(udev_new(), udev_unref);
    if (!context) {
        return {};
    }
    std::vector<PortInfo> ports;
    std::vector<PortInfo> usb_ports;
    std::vector<std::string> identities;
    for (const auto& terminal : terminals(context.get())) {
        const auto usb_parent = [&](const char* type) {
            return udev_device_get_parent_with_subsystem_devtype(terminal.get(), "usb", type);
        };
        auto* const interface = usb_parent("usb_interface");
        auto* const device = usb_parent("usb_device");
        if (interface != nullptr && device != nullptr) {
            usb_ports.push_back(usb_port(terminal.get(), interface, device));
            identities.push_back(usb_identity(interface, device, identities));
        } else if (auto port = uart_port(terminal.get())) {
            ports.push_back(std::move(*port));
        }
    }
    const std::filesystem::path file = usb_port_numbers_file();
    const auto [numbers, failure] = usb_port_numbers(identities, file);
    for (std::size_t i = 0; i < usb_ports.size(); ++i) {
        if (numbers[i] != 0) {
            usb_ports[i].number = numbers[i];
            if (failure) {
                usb_ports[i].number_not_kept = file.string() + ": " + failure.message();
            }
            ports.push_back(std::move(usb_ports[i]));
        }
    }
    return ports;
}

}  // namespace tessmark
