#include "programming/file_choice.h"

#include <QDir>

#include "programming/fg5_extraction.h"
#include "services/texts.h"

namespace tessmark::programming {
namespace {

using ExtractFG5::Extraction;
using ExtractFG5::PartKind;

struct Command {
    Text title;
    Text files;
    const char* extensions;
    QString Environment::*last_path;
    SettingKey setting;
    PartKind part;
};

/// In the order of FileKind.
constexpr std::array<Command, 3> kCommands{{
    {Text::ToolbarFirmwareTip, Text::FirmwareFiles, "zr3 zr4 zr5 zr60 fg1 fg2 fg3 fg4 fg5",
     &Environment::FirmPath, setting::kFirmPath, PartKind::Firmware},
    {Text::OpenACurrencyFile, Text::CurrencyFiles, "cr3 cr5 dl1 zt1 fg4 fg5",
     &Environment::CurrPath, setting::kCurrPath, PartKind::CurrencyDataset},
    {Text::OpenZtCompatibleFile, Text::ZtDownloadFiles, "zt1 fg4 fg5", &Environment::ZTCurrPath,
     setting::kZTCurrPath, PartKind::ZTPackage},
}};

const Command& command_for(FileKind kind) {
    return kCommands.at(static_cast<std::size_t>(kind));
}

/// The files come in either case, and not every desktop's file dialog ignores it.
QString filter_of(const Command& command) {
    QStringList patterns;
    for (const QString& extension : QString(command.extensions).split(' ')) {
        patterns << "*." + extension << "*." + extension.toUpper();
    }
    return GetString(command.files) + " (" + patterns.join(' ') + ");;" +
           GetString(Text::FilesOfAnyKind) + " (*)";
}

bool unpack(Session& session, QString& path, PartKind kind, const PrivateFolder& folder) {
    try {
        Extraction result = ExtractFG5::ExtractForDevice(session, path, kind, folder);
        // The package may be all that the user has to revive the validator with.
        if (result == Extraction::KeyDemanded ||
            (result == Extraction::SoftwareError &&
             session.prompts().confirm(GetString(Text::RestoreFromPackage)))) {
            result = ExtractFG5::extract_after_enquiry(session, path, kind, folder);
        }
        if (result == Extraction::NotForZR60) {
            session.prompts().fail(GetString(Text::FileNotCompatible));
        }
        return result == Extraction::Done;
    } catch (const RuntimeError& error) {
        if (error.number() != ErrorNumber::OutOfRange) {
            throw;
        }
        refuse_file(session.prompts(), path, GetString(Text::FileDamagedOrIncomplete));
        return false;
    }
}

}  // namespace

std::optional<QString> ask_for_file(Session& session, FileKind kind) {
    const Command& command = command_for(kind);
    QString& last_path = session.*command.last_path;
    auto path = session.prompts().choose_file_to_open(
        {GetString(command.title), filter_of(command), last_path});
    if (path) {
        last_path = *path;
        session.settings().set_text(command.setting, *path);
    }
    return path;
}

std::optional<QString> ask_where_to_save(const Environment& environment, Text title,
                                         const DownloadDS& dataset) {
    const QFileInfo last(environment.CurrPath);
    const QDir folder = last.isDir() ? QDir(last.filePath()) : last.dir();
    const QString extension = from_latin1(dataset.FileExtension());
    return environment.prompts().choose_file_to_save(
        {GetString(title), GetString(Text::CurrencyFiles) + " (*." + extension + ')',
         folder.filePath(dataset.DefaultFileName() + '.' + extension), extension});
}

std::optional<OpenedFile> open_download_file(Session& session, QString path, FileKind kind) {
    std::shared_ptr<PrivateFolder> folder;
    if (path.endsWith(".fg5", Qt::CaseInsensitive)) {
        folder = std::make_shared<PrivateFolder>();
        if (!unpack(session, path, command_for(kind).part, *folder)) {
            return std::nullopt;
        }
    }
    auto directory = Global::ReadMergedFileDirectory(session, path);
    return directory ? std::optional(OpenedFile{std::move(*directory), folder}) : std::nullopt;
}

}  // namespace tessmark::programming
