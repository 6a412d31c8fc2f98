#pragma once

#include <optional>

#include <QString>
#include <QStringList>

/// The port map in the form of the device registry, as the choice of an adapter reads it.
namespace tessmark::RegAPI {

/// A value of the serial-port map or of an adapter's keys, all of which are texts.
std::optional<QString> read_value(const QString& key, const QString& name);

/// The names of the first eleven ports that the adapter's driver serves.
QStringList list_serial_ports();

struct Kb7Adapter {
    QString display_name;  ///< Ends with the port name in parentheses.
    QString port_name;
};

std::vector<Kb7Adapter> list_kb7_adapters();

}  // namespace tessmark::RegAPI
