/*
 * Leads a file from a menu command or the command line to the window that can download it. The
 * menu commands share open_chosen_file(), which asks for a file, opens it and routes it by its
 * contents. A command-line file is sorted by its extension first and read afterwards. Both ways
 * meet in open_currency(), which refuses unsuitable files and settles the section to show. The two
 * download flags set here tell enable_all_options() which commands must stay disabled.
 */
#include <QAction>

#include "programming/dataset_upload.h"
#include "programming/merged_file.h"
#include "programming/ui/bulk_window.h"
#include "programming/ui/currency_window.h"
#include "programming/ui/firmware_window.h"
#include "programming/ui/upload_window.h"
#include "services/texts.h"
#include "shell/main_window.h"

namespace tessmark {
namespace {

using namespace programming;

// Written in lower case because the extension is lower-cased before the lookup. Both lists serve
// command-line files only.
const QStringList kFirmwareExtensions{"fg1", "fg2", "fg3", "zr3", "zr4", "zr5", "zr60"};
const QStringList kCurrencyExtensions{"cr3", "cr5", "dl1"};

}  // namespace

void MDIFrm1::mnuOpenDownload_Click() {
    open_chosen_file(FileKind::Currency);
}

void MDIFrm1::mnuOpenFirmware_Click() {
    open_chosen_file(FileKind::Firmware);
}

void MDIFrm1::mnuDownloadZTDataset_Click() {
    open_chosen_file(FileKind::ZTDataset);
}

void MDIFrm1::open_chosen_file(FileKind kind) {
    const auto path = ask_for_file(session_, kind);
    // A cancelled dialog and a file that could not be opened both end as an empty value, and
    // nothing changes.
    auto file = path ? open_download_file(session_, *path, kind) : std::nullopt;
    if (!file) {
        return;
    }
    // The contents choose the window, whichever command opened the file.
    if (file->directory.holds_only_datasets()) {
        // The call stands left of the || so that it runs even when the flag is already set. A
        // refused file then leaves the flag of an open download true.
        currency_download_open = open_currency(std::move(*file)) || currency_download_open;
        return;
    }
    close_window<frmDownload>();
    show_work_window<frmDownload>(std::move(*file));
    // Set last, so that a window that throws while opening does not count as an open download.
    firmware_download_open = true;
}

bool MDIFrm1::open_currency(OpenedFile file) {
    // Both references point into file, so neither may be used once file is moved into the window
    // below.
    const FileDirectory& directory = file.directory;
    const QString& path = directory.path;
    const bool merged = path.endsWith("DL1", Qt::CaseInsensitive);
    // A file that is not merged must hold exactly one entry, and that a dataset; two datasets
    // without the DL1 ending are refused.
    const bool single = directory.entries.size() == 1 && directory.holds_only_datasets();
    if (!merged && !single) {
        refuse_file(session_.prompts(), path, GetString(Text::FileIsNoCurrencyFile));
        return false;
    }
    // A single dataset is section 0. For a merged file the section comes from GetValType(), which
    // is asked only if InitMerge() returned something; an empty result ends the attempt.
    std::optional<std::size_t> section = 0;
    if (merged) {
        section = InitMerge(directory, session_.prompts()).empty()
                      ? std::nullopt
                      : GetValType(session_, directory);
    }
    if (!section) {
        return false;
    }
    // Only now is the earlier window closed, so a refused file or a missing section leaves it
    // open.
    close_window<frmCurrDown>();
    show_work_window<frmCurrDown>(std::move(file), *section);
    // Firmware can still be opened beside a currency download, unless a firmware download is open
    // already.
    set_command_enabled(MenuCommand::OpenFirmware, !firmware_download_open);
    return true;
}

void MDIFrm1::open_command_line_file() {
    const QString& path = command_line_.file;
    const QString extension = command_line_.extension.toLower();
    const bool is_currency = kCurrencyExtensions.contains(extension);
    if (extension == "fg5") {
        session_.prompts().inform(GetString(Text::UseMenuToOpenFile));
        return;
    }
    if (is_currency) {
        session_.CurrPath = path;
    } else if (extension == "zt1") {
        session_.ZTCurrPath = path;
    } else if (kFirmwareExtensions.contains(extension)) {
        // The path is remembered by kind before the file is read, so it stays set even if reading
        // fails. An extension outside the lists ends the method without a message.
        session_.FirmPath = path;
    } else {
        return;
    }
    handlers_.run("open_command_line_file", PortUse::RefuseWhenBusy, [&] {
        auto directory = Global::ReadMergedFileDirectory(session_, path);
        if (directory && is_currency) {
            open_currency({std::move(*directory)});
        } else if (directory) {
            show_window<frmDownload>(OpenedFile{std::move(*directory)});
        }
    });
}

void MDIFrm1::mnuCurrencyUpload_Click() {
    // The window opens only after the validator has answered.
    if (validator_answers(session_)) {
        show_work_window<frmUpload>();
    }
}

void MDIFrm1::mnuBulkDownload_Click() {
    show_work_window<frmBulkDownload>();
}

}  // namespace tessmark
