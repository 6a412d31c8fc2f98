#include "diagnostics/exchanges.h"

#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

const Bytes kReadIdentityArea{gxp::kRead, 0x0F, 0xFE, 0x64};
constexpr int kTextOffset = 48;
/// The model and the version digits.
constexpr int kTextLength = 7;

}  // namespace

PortGuard open_reported(Session& session) {
    PortGuard port = session.open_port();
    if (!port) {
        report_port_failure(session);
    }
    return port;
}

PortGuard begin_test(Session& session, const Preamble& preamble) {
    Preamble lenient = preamble;
    lenient.sync_failure_icon = Icon::Exclamation;
    return begin_exchange(session, lenient);
}

std::optional<QString> read_older_firmware_text(GXPCommands& commands) {
    const GxpReply reply = commands.send_command(gxp::Function::Memory, kReadIdentityArea);
    if (!reply.ok_with(kTextOffset + kTextLength - 1)) {
        return std::nullopt;
    }
    return reply.text(kTextOffset, kTextLength);
}

}  // namespace tessmark::diagnostics
