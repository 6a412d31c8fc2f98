#pragma once

#include <QString>

namespace tessmark::diagnostics {

/// A sensor's name in the chosen language. The tables and index files name the sensors in
/// English ("X1 IR Reflected", "Stacker Home"); the lens code stays as it is. A name that is not
/// known comes back unchanged.
QString shown_sensor_name(const QString& name);

}  // namespace tessmark::diagnostics
