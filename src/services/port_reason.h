#pragma once

#include <QString>

#include "platform/serial_port.h"

namespace tessmark {

/// `text`, followed by a line that says why the port will not open.
QString with_port_reason(const QString& text, PortError reason);
/// The same, finding the reason by trying the port once more.
QString with_port_reason(const QString& text, int port);

}  // namespace tessmark
