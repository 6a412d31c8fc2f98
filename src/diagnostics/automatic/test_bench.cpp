/*
 * Carries out single exchanges with the diagnostic program and turns their outcome into answers
 * for the test code. send frames a command with the start byte of the current layout, which must
 * therefore fit the device, and leaves the reply in DiagReply, where is_ready, start_test and
 * status_text look for it.
 */
#include "diagnostics/automatic/test_bench.h"

#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

constexpr Milliseconds kReplyTimeout(1000);
const QString kLogName = QStringLiteral("auto_tests.log");

}  // namespace

bool TestBench::send(DiagCommand command, ByteView data) {
    const LinkPanels panels = [this](const QString& reply, const QString& problem) {
        view.show_link_state(reply, problem);
    };
    const Bytes DiagRequest = request_frame(layout.DiagStartByte, command, data);
    return CalIndex::SendDiagCommand(panels, session.ComPort, DiagRequest, DiagReply,
                                     kReplyTimeout);
}

// A requested stop ends the check before anything is sent. Waiting data counts as ready just as an
// acknowledgement does.
bool TestBench::is_ready() {
    return !view.stop_requested() && send(DiagCommand::Status) &&
           (DiagReply.acknowledged() || DiagReply.begins_with(kDataReady));
}

bool TestBench::start_test(DiagCommand test, ByteView data) {
    return send(test, data) && DiagReply.acknowledged();
}

QString TestBench::status_text() const {
    // A reply may carry no data, and front() on an empty container is undefined.
    return DiagReply.Data.empty() ? QString()
                                  : CalIndex::DecodeTestStatus(DiagReply.Data.front(), layout);
}

void TestBench::WriteLog(const QString& text) const {
    if (debug_info) {
        append_timed_line(session.default_log_file(kLogName), text);
    }
}

bool TestBench::CheckCommsReply(const GxpReply& reply, PortGuard& port) const {
    if (!reply.answered()) {
        view.hide_main_progress();
        // Closed before the prompt, so that the port is not held while the user reads it.
        port.close();
        session.prompts().fail(GetString(Text::CommunicationErrorWithValidator));
    }
    return reply.answered();
}

QStringList TestBench::device_lines() const {
    QStringList lines{GetString(Text::DeviceDataOk), ""};
    lines << GetString(Text::DeviceVersion) << DeviceText << "" << layout.DeviceModel;
    return lines << GetString(Text::DeviceSerialNumber) << QString::number(DeviceSerial) << ""
                 << "";
}

}  // namespace tessmark::diagnostics
