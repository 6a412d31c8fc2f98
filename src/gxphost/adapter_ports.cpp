#include "gxphost/adapter_ports.h"

#include <algorithm>

#include "gxphost/reg_api.h"
#include "services/numbers.h"
#include "services/texts.h"

namespace tessmark {

std::optional<AdapterPorts> AdapterPorts::find(Prompts& prompts, Text no_adapter, Text no_port) {
    const auto adapters = RegAPI::list_kb7_adapters();
    AdapterPorts ports{.port_names = RegAPI::list_serial_ports()};
    if (adapters.empty() || ports.port_names.empty()) {
        prompts.warn(GetString(adapters.empty() ? no_adapter : no_port));
        return std::nullopt;
    }
    for (int index = 0; index < ports.port_names.size(); ++index) {
        const auto owner = std::find_if(adapters.begin(), adapters.end(), [&](const auto& adapter) {
            return Global::TextInParentheses(adapter.display_name) == ports.port_names[index];
        });
        if (owner != adapters.end()) {
            ports.lines.push_back({owner->display_name, index});
        }
    }
    return ports;
}

}  // namespace tessmark
