#include "platform/port_map.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "platform/port_discovery.h"

namespace tessmark {
namespace {

constexpr const char* kPortsVariable = "TESSMARK_PORTS";

struct NamedKind {
    std::string_view suffix;
    PortKind kind;
    std::string_view description;
};

constexpr std::array<NamedKind, 3> kNamedKinds{{
    {":kb7", PortKind::Kb7, "KB7 USB adapter"},
    {":zt", PortKind::Zt, "ZT validator"},
    {":hopper", PortKind::Hopper, "Hopper"},
}};

/// One "number=path" or "number=path:kind". The path may hold colons of its own.
std::optional<PortInfo> parse_entry(std::string_view entry) {
    PortInfo port{.description = "Serial port"};
    const char* const end = entry.data() + entry.size();
    const char* const sign = std::from_chars(entry.data(), end, port.number).ptr;
    if (port.number < 1 || port.number > kHighestPort || sign == end || *sign != '=') {
        return std::nullopt;
    }
    port.path.assign(sign + 1, end);
    for (const NamedKind& named : kNamedKinds) {
        if (port.path.ends_with(named.suffix)) {
            port.path.resize(port.path.size() - named.suffix.size());
            port.kind = named.kind;
            port.description = named.description;
            break;
        }
    }
    if (port.kind == PortKind::Kb7) {
        port.vendor_id = kKb7Vendor;
        port.product_id = kKb7Product;
        port.serial_number = "KB7" + port_name(port.number);
    }
    return port;
}

std::vector<PortInfo> parse_ports(const char* text) {
    std::vector<PortInfo> ports;
    std::istringstream entries(text);
    for (std::string entry; std::getline(entries >> std::ws, entry, ',');) {
        if (auto port = parse_entry(entry)) {
            ports.push_back(std::move(*port));
        }
    }
    return ports;
}

}  // namespace

std::vector<PortInfo> list_ports() {
    const char* const given = std::getenv(kPortsVariable);
    auto ports = given != nullptr ? parse_ports(given) : discover_ports();
    std::stable_sort(ports.begin(), ports.end(),
                     [](const PortInfo& a, const PortInfo& b) { return a.number < b.number; });
    return ports;
}

std::optional<PortInfo> find_port(int number) {
    for (PortInfo& port : list_ports()) {
        if (port.number == number) {
            return std::move(port);
        }
    }
    return std::nullopt;
}

}  // namespace tessmark
