#include "services/port_reason.h"

#include "services/texts.h"

namespace tessmark {

QString with_port_reason(const QString& text, PortError reason) {
    const auto with = [&](Text line) { return text + '\n' + GetString(line); };
    switch (reason) {
    case PortError::Missing:
        return with(Text::PortIsMissing);
    case PortError::Busy:
        return with(Text::PortIsBusy);
    case PortError::NoPermission:
        return with(Text::NoPermissionForPort);
    case PortError::Other:
        return with(Text::PortIsUnusable);
    case PortError::None:
        break;
    }
    return text;
}

QString with_port_reason(const QString& text, int port) {
    return with_port_reason(text, why_port_will_not_open(port));
}

}  // namespace tessmark
