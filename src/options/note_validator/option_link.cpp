#include "options/note_validator/option_link.h"

#include "gxphost/device_operations.h"
#include "services/error_trap.h"
#include "services/texts.h"

namespace tessmark::zr {

void OptionLink::report_silence() {
    end_progress();
    prompts().fail(GetString(Text::CommunicationErrorWithValidator));
}

bool OptionLink::CheckResponse(const GxpReply& reply) {
    const bool answered = reply.status() == REPLY_RECEIVED;
    if (!answered) {
        report_silence();
    }
    return answered;
}

bool OptionLink::CheckOK(const GxpReply& reply) {
    if (!reply.ok()) {
        end_progress();
        prompts().warn(GetString(Text::NonOkResponse) + " (" + hex_text(reply.code()) + " )");
    }
    return reply.ok();
}

bool OptionLink::check(const GxpReply& reply, int length) {
    if (reply.ok() && !reply.ok_with(length)) {
        report_silence();
        return false;
    }
    return CheckResponse(reply) && CheckOK(reply);
}

std::optional<GxpReply> OptionLink::ask(const Bytes& request, int length) {
    GxpReply reply = commands().send_command(request);
    return check(reply, length) ? std::optional(std::move(reply)) : std::nullopt;
}

bool OptionLink::edit_ee_block(std::uint8_t block, EeLayout layout,
                               const std::function<void(EeBlock&)>& edit) {
    auto bytes = Global::ReadEEBlock(session_, block);
    if (!bytes) {
        return false;
    }
    edit(*bytes);
    return Global::WriteEEBlock(session_, block, *bytes, layout);
}

void OptionLink::begin_progress(int steps) {
    steps_done_ = 0;
    bar_.show(steps);
}

bool OptionLink::trapped(const QString& procedure, const std::function<bool()>& step) {
    bool done = false;
    trap_errors(prompts(), in_form("frmValOptions", procedure), [&] { done = step(); });
    return done;
}

}  // namespace tessmark::zr
