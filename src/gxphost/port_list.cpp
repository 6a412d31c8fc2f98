#include "gxphost/port_list.h"

#include "platform/port_map.h"
#include "services/numbers.h"
#include "services/texts.h"

namespace tessmark::COM_ENUM {
namespace {

constexpr QLatin1String kPortPrefix("COM");

QString suffix_of(PortKind kind) {
    switch (kind) {
    case PortKind::Kb7:
        return " (KB7)";
    case PortKind::Zt:
        return " (ZT)";
    case PortKind::Hopper:
        return " (Hopper)";
    case PortKind::Plain:
        break;
    }
    return {};
}

}  // namespace

PortList list_port_entries(int wanted_port) {
    PortList list;
    const auto add = [&](int number, const QString& suffix, const QString& path,
                         const QString& notice) {
        if (number == wanted_port) {
            list.selected = static_cast<int>(list.entries.size());
        }
        list.entries.push_back({from_latin1(port_name(number)) + suffix, path, notice});
    };
    for (const PortInfo& port : list_ports()) {
        const QString notice = port.number_not_kept.empty()
                                   ? QString()
                                   : GetString(Text::PortNumberNotKept) + '\n' +
                                         QString::fromStdString(port.number_not_kept);
        add(port.number, suffix_of(port.kind), QString::fromStdString(port.path), notice);
    }
    if (list.selected < 0 && wanted_port > 0) {
        add(wanted_port, " (" + GetString(Text::PortInactive) + ')', {}, {});
    } else if (list.selected < 0 && list.entries.size() > 1) {
        list.selected = 0;
    }
    return list;
}

std::uint8_t port_of_text(const QString& text) {
    return text.startsWith(kPortPrefix)
               ? round_to<std::uint8_t>(leading_number(text.mid(kPortPrefix.size())))
               : 0;
}

bool is_adapter_text(const QString& text) {
    return text.endsWith(suffix_of(PortKind::Kb7).trimmed()) ||
           text.endsWith(suffix_of(PortKind::Zt).trimmed());
}

bool port_exists(int port) {
    return find_port(port).has_value();
}

}  // namespace tessmark::COM_ENUM
