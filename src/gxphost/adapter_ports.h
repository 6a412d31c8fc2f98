#pragma once

#include <optional>
#include <vector>

#include <QStringList>

#include "langlib/text.h"
#include "services/prompts.h"

namespace tessmark {

/// An adapter for the user to choose, and the place of its port in the list that it came from.
struct AdapterLine {
    QString text;
    int index = 0;
};

/// The adapters' ports as RegAPI lists them, for when the list of all ports came up empty.
struct AdapterPorts {
    QStringList port_names;
    /// One for each port name that an adapter's display name ends with.
    std::vector<AdapterLine> lines;

    /// Empty, after a warning, when there is no adapter or no port.
    static std::optional<AdapterPorts> find(Prompts& prompts, Text no_adapter, Text no_port);
};

}  // namespace tessmark
