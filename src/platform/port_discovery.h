#pragma once

#include <vector>

#include "platform/port_map.h"

namespace tessmark {

/// Asks the system's device database. For the platform library's own use: see `list_ports`.
std::vector<PortInfo> discover_ports();

}  // namespace tessmark
