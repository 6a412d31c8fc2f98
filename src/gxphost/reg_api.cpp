#include "gxphost/reg_api.h"

#include <map>

#include "platform/port_map.h"
#include "services/numbers.h"

namespace tessmark::RegAPI {
namespace {

constexpr const char* kSerialPortMap = R"(HARDWARE\DEVICEMAP\SERIALCOMM)";
constexpr const char* kAdapterKey =
    R"(SYSTEM\CurrentControlSet\Enum\FTDIBUS\VID_%1+PID_%2+%3\0000)";
constexpr const char* kDeviceParameters = R"(\Device Parameters)";
constexpr int kMostAdapterPorts = 11;

QString device_name(PortKind kind, int index) {
    static const std::map<PortKind, QString> kPrefixes{
        {PortKind::Plain, R"(\Device\Serial)"},
        {PortKind::Kb7, R"(\Device\VCP)"},
        {PortKind::Zt, R"(\Device\USBSER)"},
        {PortKind::Hopper, R"(\Device\slabser)"},
    };
    return kPrefixes.at(kind) + QString::number(index);
}

bool is_adapter(const PortInfo& port) {
    return port.vendor_id == kKb7Vendor &&
           (port.product_id == kKb7Product || port.product_id == kKb7SecondProduct);
}

Kb7Adapter adapter_of(const PortInfo& port) {
    const QString name = from_latin1(port_name(port.number));
    return {QString::fromStdString(port.description) + " (" + name + ')', name};
}

QString key_of(const PortInfo& port) {
    return QString(kAdapterKey)
        .arg(hex_text(port.vendor_id, 4), hex_text(port.product_id, 4),
             QString::fromStdString(port.serial_number));
}

}  // namespace

std::optional<QString> read_value(const QString& key, const QString& name) {
    std::map<PortKind, int> seen;
    for (const PortInfo& port : list_ports()) {
        const Kb7Adapter names = adapter_of(port);
        if (key == kSerialPortMap && name == device_name(port.kind, seen[port.kind]++)) {
            return names.port_name;
        }
        if (is_adapter(port) && key == key_of(port) && name == "FriendlyName") {
            return names.display_name;
        }
        if (is_adapter(port) && key == key_of(port) + kDeviceParameters && name == "PortName") {
            return names.port_name;
        }
    }
    return std::nullopt;
}

QStringList list_serial_ports() {
    QStringList names;
    while (names.size() < kMostAdapterPorts) {
        const auto name =
            read_value(kSerialPortMap, device_name(PortKind::Kb7, static_cast<int>(names.size())));
        if (!name) {
            break;
        }
        names << *name;
    }
    return names;
}

std::vector<Kb7Adapter> list_kb7_adapters() {
    std::vector<Kb7Adapter> adapters;
    for (const PortInfo& port : list_ports()) {
        if (is_adapter(port)) {
            adapters.push_back(adapter_of(port));
        }
    }
    return adapters;
}

}  // namespace tessmark::RegAPI
