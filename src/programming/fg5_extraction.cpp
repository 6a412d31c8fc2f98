#include "programming/fg5_extraction.h"

#include <array>
#include <optional>

#include "base/unit_types.h"
#include "gxphost/device_operations.h"
#include "programming/attached_validator.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark::ExtractFG5 {
namespace {

constexpr const char* kModel = "ZR60";
constexpr RetryParameters kRetries{.timeout_seconds = 1, .retries = 2};
/// The standard unit has no code of its own.
constexpr std::array<int, 3> kUnitCodes{0, unit_type::kSd, unit_type::kTableZR60};

struct Findings {
    std::optional<Text> failure;
    std::optional<int> zr60_unit_code;
    bool key_demanded = false;
};

Findings ask_validator(GXPCommands& commands) {
    commands.set_retry_parameters(kRetries);
    if (!commands.sync()) {
        return {Text::UploadNoResponseToSync};
    }
    const GxpReply state = commands.poll();
    if (state.is(gxp::Reply::KeyNotSet)) {
        return {.key_demanded = true};
    }
    if (!state.ok() && !state.is(gxp::Reply::SoftwareError)) {
        return {Text::UploadNoResponseToPoll};
    }
    if (state.reports_software_error()) {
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

Extraction extract(int unit_code, QString& path, PartKind& kind, const PrivateFolder& folder,
                   Prompts& prompts) {
    const Bytes package = read_file(path);
    if (!CheckModel(package, kModel)) {
        return Extraction::NotForZR60;
    }
    const QString part =
        ExtractComponent(package, DeviceCode(kModel, unit_code), kind, folder, prompts);
    if (part.isEmpty()) {
        return Extraction::Abandoned;
    }
    path = part;
    return Extraction::Done;
}

}  // namespace

Extraction ExtractForDevice(Session& session, QString& path, PartKind& kind,
                            const PrivateFolder& folder) {
    Prompts& prompts = session.prompts();
    PortGuard port = open_reported(session, Text::UploadErrorOpeningPort);
    if (!port) {
        return Extraction::Abandoned;
    }
    const Findings findings = ask_validator(session.commands());
    port.close();
    if (findings.failure) {
        prompts.fail(GetString(*findings.failure));
        if (findings.failure == Text::UploadNoResponseToSync) {
            prompts.warn(GetString(Text::EnsureValidatorConnected));
        }
        return findings.failure == Text::UploadSoftwareError ? Extraction::SoftwareError
                                                             : Extraction::Abandoned;
    }
    if (findings.key_demanded) {
        return Extraction::KeyDemanded;
    }
    return findings.zr60_unit_code ? extract(*findings.zr60_unit_code, path, kind, folder, prompts)
                                   : Extraction::NotForZR60;
}

Extraction extract_after_enquiry(Session& session, QString& path, PartKind& kind,
                                 const PrivateFolder& folder) {
    Prompts& prompts = session.prompts();
    const programming::Enquiry found = programming::identify_validator(session);
    if (!found.validator) {
        prompts.fail(found.failure);
        return Extraction::Abandoned;
    }
    QStringList variants;
    for (const int unit_code : kUnitCodes) {
        variants << programming::target_of_validator(kModel, unit_code).name();
    }
    const programming::Target& target = found.validator->target;
    if (target.family == programming::Family::Unknown) {
        const auto chosen = prompts.choose_candidate(variants);
        return chosen ? extract(kUnitCodes.at(*chosen), path, kind, folder, prompts)
                      : Extraction::Abandoned;
    }
    const auto variant = variants.indexOf(target.name());
    return variant >= 0 ? extract(kUnitCodes.at(variant), path, kind, folder, prompts)
                        : Extraction::NotForZR60;
}

}  // namespace tessmark::ExtractFG5
