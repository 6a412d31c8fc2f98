#include "programming/fg5_extraction.h"

#include <algorithm>
#include <optional>

#include "gxphost/device_operations.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark::ExtractFG5 {
namespace {

constexpr const char* kModel = "ZR60";
constexpr RetryParameters kRetries{.timeout_seconds = 1, .retries = 2};

struct Findings {
    std::optional<Text> failure;
    std::optional<int> zr60_unit_code;
};

Findings ask_validator(GXPCommands& commands) {
    commands.set_retry_parameters(kRetries);
    if (!commands.sync()) {
        return {Text::UploadNoResponseToSync};
    }
    const GxpReply state = commands.poll();
    if (!state.ok() && !state.is(gxp::Reply::SoftwareError)) {
        return {Text::UploadNoResponseToPoll};
    }
    const ByteView events = state.bytes();
    if (std::count(events.begin(), events.end(), gxp::byte_of(gxp::Reply::SoftwareError)) != 0) {
        return {Text::UploadSoftwareError};
    }
    const GxpReply firmware = commands.send_command(gxp::Function::FullFirmware);
    if (!firmware.ok()) {
        return {Text::NoResponseToFullFirmware};
    }
    if (!firmware.text().startsWith(kModel, Qt::CaseInsensitive)) {
        return {};
    }
    const auto unit_code = commands.get_unit_code();
    return unit_code ? Findings{.zr60_unit_code = *unit_code}
                     : Findings{Text::NoResponseToFullFirmware};
}

}  // namespace

Extraction ExtractForDevice(Session& session, QString& path, PartKind& kind,
                            const PrivateFolder& folder) {
    Prompts& prompts = session.prompts();
    PortGuard port = session.open_port();
    if (!port) {
        report_port_failure(session, Text::UploadErrorOpeningPort);
        return Extraction::Abandoned;
    }
    const Findings findings = ask_validator(session.commands());
    port.close();
    if (findings.failure) {
        prompts.fail(GetString(*findings.failure));
        if (findings.failure == Text::UploadNoResponseToSync) {
            prompts.warn(GetString(Text::EnsureValidatorConnected));
        }
        return Extraction::Abandoned;
    }
    if (!findings.zr60_unit_code) {
        return Extraction::NotForZR60;
    }
    const Bytes package = read_file(path);
    if (!CheckModel(package, kModel)) {
        return Extraction::NotForZR60;
    }
    const QString part = ExtractComponent(package, DeviceCode(kModel, *findings.zr60_unit_code),
                                          kind, folder, prompts);
    if (part.isEmpty()) {
        return Extraction::Abandoned;
    }
    path = part;
    return Extraction::Done;
}

}  // namespace tessmark::ExtractFG5
