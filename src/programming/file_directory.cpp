#include "programming/file_directory.h"

#include <QFileInfo>

#include "base/download_header.h"
#include "formats/file_groups.h"
#include "formats/merge_file.h"
#include "gxphost/zt_functions.h"
#include "services/error_trap.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark::programming {
namespace {

constexpr std::string_view kFG3Magic = "PRV ";

bool is_protected(ByteView file) {
    return header_layout(file) == HeaderLayout::Older && file.holds(OlderHeader::kTypeCode, 1) &&
           OlderHeader(file).is_protected();
}

/// Whether the member can be sent as it is. Older firmware has no CRC to give a cut away.
bool is_whole(const PRVDownloadFile& member) {
    const ByteView bytes = member.FileToDownload();
    if (header_layout(bytes) != HeaderLayout::Older) {
        return true;
    }
    const int blocks = OlderHeader(bytes).block_count();
    const bool known_type = member.Dataset() == nullptr || !member.validator().empty();
    return known_type && blocks > 0 &&
           bytes.holds(0, std::int64_t{blocks} * OlderHeader::kBlockSize);
}

QString interface_names(const PRVFirmwareFile& firmware) {
    const int count = firmware.NumberofInterfaces();
    if (count == 1) {
        return ZtFunctions::interface_name(from_latin1(firmware.Interface(1)));
    }
    QStringList codes;
    for (int i = 1; i <= count; ++i) {
        codes << ZtFunctions::interface_name(from_latin1(firmware.Interface(i))).section(' ', 0, 0);
    }
    return codes.join(", ");
}

DirectoryEntry entry_of(const PRVMergeFile::Member& member, std::int64_t offset) {
    DirectoryEntry entry{.file = member,
                         .target = target_of_file(*member),
                         .offset = offset,
                         .intact = member->CheckChecksum()};
    if (const PRVFirmwareFile* firmware = member->Firmware()) {
        entry.description = interface_names(*firmware);
        if (member->FileType() == DownloadKind::Firmware) {
            entry.interface = from_latin1(firmware->Interface(1));
        }
    }
    return entry;
}

std::vector<DirectoryEntry> entries_of(const PRVMergeFile& group, ByteView file) {
    clsFG3 table;
    const bool is_fg3 = file.has_text(0, kFG3Magic) && table.OpenArray(file);
    const std::int64_t table_end =
        clsFG3Header::kTableStart + std::int64_t{table.NumFiles()} * clsFG3Header::kSize;
    std::vector<DirectoryEntry> entries;
    std::int64_t next = 0;
    for (int i = 0; i < group.NumFiles(); ++i) {
        const PRVMergeFile::Member member = group.DownloadFile(i + 1);
        DirectoryEntry entry = entry_of(member, member->offset() != 0 ? member->offset() : next);
        next += member->FileSize();
        if (is_fg3) {
            const clsFG3Header& header = table.header(i);
            entry.offset = header.member_start(table_end);
            if (const QString text = from_latin1(header.InterfaceDescription).trimmed();
                !text.isEmpty()) {
                entry.description = text;
            }
        }
        if (member->NumberofInterfaces() == 0) {
            entries.push_back(entry);
        }
        for (int j = 0; j < member->NumberofInterfaces(); ++j) {
            entry.interface = from_latin1(member->Interface(j));
            entry.description = ZtFunctions::interface_name(entry.interface);
            entries.push_back(entry);
        }
    }
    return entries;
}

struct Contents {
    std::vector<DirectoryEntry> entries;
    Text refusal = Text::FileDamagedOrIncomplete;
};

Contents read_contents(const FormatContext& context, ByteView file, const QString& suffix) {
    if (header_layout(file) == HeaderLayout::Unknown) {
        return {.refusal = suffix == "czt" ? Text::CztNeedsFirmware : Text::FileIsNoDownloadFile};
    }
    if (is_protected(file)) {
        return {.refusal = Text::FileIsProtected};
    }
    // A single file may have padding behind it. In a group, what is left over is a lost member.
    const bool is_group = suffix.startsWith("fg") || suffix == "dl1";
    PRVMergeFile group(context);
    if (!group.OpenArray(file) && (is_group || group.NumFiles() != 1)) {
        return {};
    }
    for (int i = 1; i <= group.NumFiles(); ++i) {
        if (is_protected(group.DownloadFile(i)->FileToDownload())) {
            return {.refusal = Text::FileIsProtected};
        }
        if (!is_whole(*group.DownloadFile(i))) {
            return {};
        }
    }
    return {entries_of(group, file)};
}

}  // namespace

QString DirectoryEntry::version() const {
    QStringList versions{firmware_text_of(*file), dataset_code_of(*file)};
    versions.removeAll(QString());
    return versions.join(", ");
}

bool FileDirectory::holds_only_datasets() const {
    return std::all_of(entries.begin(), entries.end(), [](const DirectoryEntry& entry) {
        return entry.file->FileType() == DownloadKind::Dataset;
    });
}

void refuse_file(Prompts& prompts, const QString& path, const QString& reason) {
    prompts.fail(reason + '\n' + GetString(Text::File) + ": " + QFileInfo(path).fileName());
}

}  // namespace tessmark::programming

namespace tessmark {

std::optional<programming::FileDirectory> Global::ReadMergedFileDirectory(
    const Environment& environment, const QString& path) {
    using namespace programming;
    Prompts& prompts = environment.prompts();
    const FormatContext context(environment.program_folder(), prompts);
    // Loads the CRC table here, so that a missing one is not taken for damage to the file.
    context.checksum().CalcCRC(bytes_of(kDownloadMagic), 0);

    Bytes file;
    try {
        file = read_file(path);
    } catch (const RuntimeError& error) {
        refuse_file(prompts, path, GetString(Text::CannotOpen) + ": " + shown_error(error));
        return std::nullopt;
    }
    Contents contents;
    try {
        contents = read_contents(context, file, QFileInfo(path).suffix().toLower());
    } catch (const RuntimeError&) {
        contents.refusal = Text::FileDamagedOrIncomplete;
    }
    if (contents.entries.empty()) {
        refuse_file(prompts, path, GetString(contents.refusal));
        return std::nullopt;
    }
    return FileDirectory{path, std::move(contents.entries)};
}

}  // namespace tessmark
