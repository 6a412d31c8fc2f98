#pragma once

#include <vector>

#include <QString>

namespace tessmark::COM_ENUM {

struct PortEntry {
    QString text;  ///< "COM5 (KB7)".
    QString path;  ///< Empty for a port that is not present.
    /// Why its number may change, when it may.
    QString notice;
};

struct PortList {
    std::vector<PortEntry> entries;
    int selected = -1;
};

/// The ports that are present, with the wanted one selected; it is added as inactive when it is
/// missing. With none wanted (0) the first is selected, unless it is the only one.
PortList list_port_entries(int wanted_port);

/// The number after "COM"; 0 for any other text. Throws Overflow beyond 255.
std::uint8_t port_of_text(const QString& text);

/// Whether the text is that of a KB7 adapter or of a ZT validator's own port.
bool is_adapter_text(const QString& text);

/// Whether the port is present. Opens nothing.
bool port_exists(int port);

}  // namespace tessmark::COM_ENUM
