#include "gxphost/downloads.h"

#include <QFile>

#include "base/download_header.h"
#include "services/texts.h"

namespace tessmark {
namespace {

using ProgressWord = GXPCommands::ProgressWord;

constexpr std::array<std::pair<DownloadResultCode, const char*>, 12> kResultNames{{
    {OPEN_FILE_ERROR, "OPEN_FILE_ERROR"},
    {READ_FILE_ERROR, "READ_FILE_ERROR"},
    {NOT_PRV_FILE, "NOT_PRV_FILE"},
    {PORT_OPEN_FAIL, "PORT_OPEN_FAIL"},
    {SYNC_CONNECTION_FAIL, "SYNC_CONNECTION_FAIL"},
    {SECURITY_PROTECTED_FILE, "SECURITY_PROTECTED_FILE"},
    {DATA_TRANSFER_FAIL, "DATA_TRANSFER_FAIL"},
    {PROG_COMMAND_FAIL, "PROG_COMMAND_FAIL"},
    {HEADER_FAIL, "HEADER_FAIL"},
    {PROG_STATUS_FAIL, "PROG_STATUS_FAIL"},
    {PROG_RESET_FAIL, "PROG_RESET_FAIL"},
    {DOWNLOAD_NOT_ALLOWED, "DOWNLOAD_NOT_ALLOWED"},
}};

constexpr std::array<std::pair<RamPhase, Text>, 6> kPhaseTexts{{
    {RAM_PHASE_IDLE, Text::StageIdle},
    {RAM_PHASE_RAM_CODE, Text::StageDownloadingRamData},
    {RAM_PHASE_INITIATE, Text::StageInitiateCommunication},
    {RAM_PHASE_UPDATE_COMMAND, Text::StageSendUpdateCommand},
    {RAM_PHASE_UPDATE_HEADER, Text::StageSendUpdateHeader},
    {RAM_PHASE_UPDATE_DATA, Text::StageSendUpdateData},
}};

/// A file that cannot be read is no RAM program; the link library will say what is wrong with it.
bool is_ram_program(const QString& path) {
    QFile file(path);
    const QByteArray header = file.open(QFile::ReadOnly) ? file.read(NewerHeader::kSize) : "";
    return header.size() > NewerHeader::kContent &&
           header[NewerHeader::kContent] == NewerHeader::kRamProgram;
}

/// The link library gets no length with an array, and would read as far as the header claims.
std::optional<DownloadResultCode> refusal_of(ByteView image) {
    const HeaderLayout layout = header_layout(image);
    if (layout == HeaderLayout::Unknown) {
        return NOT_PRV_FILE;
    }
    const bool complete =
        layout == HeaderLayout::Newer
            ? image.holds(0, NewerHeader::kSize) && image.holds(0, NewerHeader(image).file_size())
            : image.holds(0, OlderHeader(image).block_count() * OlderHeader::kBlockSize);
    return complete ? std::nullopt : std::optional(READ_FILE_ERROR);
}

}  // namespace

QString phase_text(std::int32_t phase) {
    for (const auto& [known, text] : kPhaseTexts) {
        if (phase == known) {
            return GetString(text);
        }
    }
    return {};
}

std::int32_t Declare::DownloadFileToDevice(Session& session, const QString& path, int port) {
    const QByteArray name = QFile::encodeName(path);
    return session.commands().start_download(ProgressWord::File, [&] {
        return session.link().DownloadFile(name.constData(), narrow<std::int16_t>(port));
    });
}

std::int32_t Declare::DownloadRamFileToDevice(Session& session, const QString& path, int port) {
    const QByteArray name = QFile::encodeName(path);
    const ProgressWord word = is_ram_program(path) ? ProgressWord::Ram : ProgressWord::File;
    return session.commands().start_download(word, [&] {
        return session.link().DownloadRamFile(name.constData(), narrow<std::int16_t>(port));
    });
}

std::int32_t Declare::DownloadArrayToDevice(Session& session, Bytes& image, int port) {
    return session.commands().start_download(ProgressWord::File, [&]() -> std::int32_t {
        if (const auto refusal = refusal_of(image)) {
            return *refusal;
        }
        return session.link().DownloadArrayData(image.data(), narrow<std::int16_t>(port));
    });
}

bool Global::StartFileDownload(Session& session, std::int32_t& result, const QString& path,
                               int port) {
    result = Declare::DownloadFileToDevice(session, path, port);
    return result <= DOWNLOAD_COMPLETE;
}

QString Global::DownloadResultName(std::int32_t code) {
    for (const auto& [known, name] : kResultNames) {
        if (code == known) {
            return name;
        }
    }
    return "UNKNOWN ERROR";
}

}  // namespace tessmark
