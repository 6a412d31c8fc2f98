#include "gxphost/ram_download.h"

#include <QDir>

#include "base/runtime_error.h"
#include "formats/merge_file.h"
#include "gxphost/device_operations.h"
#include "services/texts.h"

namespace tessmark::RamDownload {
namespace {

constexpr Preamble kPreamble{.retries = {{.timeout_seconds = 1, .retries = 3}}};
constexpr int kLastFirmwareWithoutRamProgram = 110;

/// A file that cannot be read holds no firmware, and does not end the search.
bool holds_firmware(Session& session, const QString& path, const QString& firmware_text) {
    PRVMergeFile group(FormatContext(session.program_folder(), session.prompts()));
    try {
        group.OpenFile(path);
    } catch (const RuntimeError& error) {
        session.debug_log().WriteDebugLog(path + ": " + error.what());
    }
    for (int i = 1; i <= group.NumFiles(); ++i) {
        const PRVFirmwareFile* firmware = group.DownloadFile(i)->Firmware();
        if (firmware != nullptr && from_latin1(firmware->Version()) == firmware_text) {
            return true;
        }
    }
    return false;
}

QString search_outcome(const QStringList& matching_files) {
    if (matching_files.size() > 1) {
        return GetString(Text::SeveralMatchingFirmwareFiles) + '\n' + matching_files.join('\n');
    }
    return GetString(matching_files.isEmpty() ? Text::NoMatchingFirmware : Text::NoRamData);
}

}  // namespace

Support CheckRamDownloadSupport(Session& session) {
    const PortGuard port = begin_exchange(session, kPreamble);
    if (!port) {
        return Support::Needed;
    }
    const GxpReply reply = session.commands().send_command(gxp::Function::RamDownloadSupport);
    if (reply.ok()) {
        return Support::Resident;
    }
    return reply.is(gxp::Reply::CannotProcess) ? Support::Needed : Support::Unknown;
}

bool PrepareRamDownload(Session& session, const QString& RamFirmwareFolder,
                        const QStringList& patterns) {
    if (Global::GetFirmwareNumber(session) <= kLastFirmwareWithoutRamProgram) {
        return false;
    }
    Prompts& prompts = session.prompts();
    if (RamFirmwareFolder.isEmpty()) {
        prompts.fail(GetString(Text::NoFirmwareLocation));
        return false;
    }
    const QDir folder(RamFirmwareFolder);
    QStringList files = folder.entryList(patterns, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        prompts.fail(GetString(Text::NoFirmwareFiles));
        return false;
    }
    const QString running = Global::GetDeviceTypeText(session).trimmed();
    files.removeIf([&](const QString& name) {
        return running.isEmpty() || !holds_firmware(session, folder.filePath(name), running);
    });
    prompts.fail(search_outcome(files));
    return false;
}

}  // namespace tessmark::RamDownload
