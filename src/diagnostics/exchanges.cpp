/*
 * Opens tests with a milder icon for a failed sync, and reads the firmware text of an older
 * validator with one memory request.
 */
#include "diagnostics/exchanges.h"

#include "gxphost/older_memory.h"
#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

/// The model and the version digits.
constexpr int kTextLength = 7;

}  // namespace

PortGuard begin_test(Session& session, const Preamble& preamble) {
    Preamble lenient = preamble;
    lenient.sync_failure_icon = Icon::Exclamation;
    return begin_exchange(session, lenient);
}

std::optional<QString> read_older_firmware_text(GXPCommands& commands) {
    using namespace older_memory::identity;
    const GxpReply reply = commands.send_command(older_memory::request(kAddress));
    // The data must reach to the end of the text. Data starts at index 1 of the reply, hence the 1
    // added below.
    if (!reply.ok_with(kFirmwareText + kTextLength)) {
        return std::nullopt;
    }
    return reply.text(1 + kFirmwareText, kTextLength);
}

}  // namespace tessmark::diagnostics
