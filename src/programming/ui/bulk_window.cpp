#include "programming/ui/bulk_window.h"

#include <QPushButton>
#include <QTime>
#include <QTreeWidget>

#include "base/scope_exit.h"
#include "programming/merged_file.h"
#include "programming/ui/entry_chooser.h"
#include "programming/ui/file_facts.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::programming {
namespace {

using Mark = ProgressPanel::Mark;

constexpr Milliseconds kLookInterval(500);
constexpr int kResultColumn = 3;

void show_file(const BulkForm::FileRow& row, const std::optional<OpenedFile>& file) {
    if (file) {
        const auto& entries = file->directory.entries;
        const bool one_version = entries.size() == 1 || file->directory.holds_only_datasets();
        show_file_name(row.name, file->directory.path,
                       one_version ? entries.front().version() : QString());
    } else {
        row.name->setText(GetString(Text::NoFileChosen));
        row.name->setToolTip({});
    }
}

}  // namespace

frmBulkDownload::frmBulkDownload(Session& session, Workspace& workspace)
    : ProgrammingWindow(session, workspace, "frmBulkDownload"), form_(this) {
    set_preferred_size({760, 540});
    set_default_buttons(nullptr, form_.bttnClose);
    Timer1.setSingleShot(true);
    show_files();
    on_device_click(form_.firmware.browse, [this] { bttnFirmware_Click(); });
    on_device_click(form_.dataset.browse, [this] { bttnDataset_Click(); });
    on_click(form_.firmware.remove, [this] {
        firmware_.reset();
        show_files();
    });
    on_click(form_.dataset.remove, [this] {
        dataset_.reset();
        show_files();
    });
    on_device_click(form_.bttnStart, [this] { bttnStart_Click(); });
    on_click(form_.bttnStop, [this] { bttnStop_Click(); });
    on_click(form_.bttnClose, [this] { unload(); });
    on(&Timer1, &QTimer::timeout, "Timer1_Timer", PortUse::None, [this] { Timer1_Timer(); });
}

std::optional<OpenedFile> frmBulkDownload::browse(FileKind kind) {
    const auto path = ask_for_file(session_, kind);
    auto file = path ? open_download_file(session_, *path, kind) : std::nullopt;
    if (const auto refusal = file ? refusal_of_damage(file->directory) : std::nullopt) {
        announce(*refusal);
        return std::nullopt;
    }
    return file;
}

void frmBulkDownload::bttnFirmware_Click() {
    if (auto file = browse(FileKind::Firmware)) {
        firmware_ = std::move(file);
        form_.chooser->offer(firmware_->directory);
        show_files();
    }
}

void frmBulkDownload::bttnDataset_Click() {
    auto file = browse(FileKind::Currency);
    if (!file) {
        return;
    }
    const FileDirectory& directory = file->directory;
    const bool merged = directory.holds_only_datasets() && directory.entries.size() > 1;
    if (!merged || !InitMerge(directory, prompts()).empty()) {
        dataset_ = std::move(file);
        section_.reset();
        show_files();
    }
}

void frmBulkDownload::show_files() {
    show_file(form_.firmware, firmware_);
    show_file(form_.dataset, dataset_);
    if (!firmware_) {
        form_.chooser->hide();
    }
    form_.progress->show_end(Mark::Hint, GetString(Text::ChooseBulkFiles));
    show_controls();
}

void frmBulkDownload::show_controls() {
    form_.firmware.browse->setEnabled(!lease_);
    form_.firmware.remove->setEnabled(!lease_ && firmware_);
    form_.chooser->setEnabled(!lease_);
    form_.dataset.browse->setEnabled(!lease_);
    form_.dataset.remove->setEnabled(!lease_ && dataset_);
    form_.bttnStart->setEnabled(!lease_ && (firmware_ || dataset_));
    form_.bttnStop->setEnabled(lease_ && !stop_wanted_);
}

void frmBulkDownload::bttnStart_Click() {
    if (session_.ComPort == 0) {
        prompts().warn(GetString(Text::NoValidSerialPort));
        return;
    }
    lease_ = session_.port_gate().current();
    line_ = {};
    stop_wanted_ = false;
    show_controls();
    form_.progress->show_note(Mark::Hint, GetString(Text::EnsureValidatorConnected));
    Timer1.start(0);
}

void frmBulkDownload::bttnStop_Click() {
    stop_wanted_ = true;
    if (Timer1.isActive()) {
        stop();
    } else if (workspace().download_in_progress) {
        form_.progress->show_note(Mark::Warning, GetString(Text::DoNotUnplug) + '\n' +
                                                     GetString(Text::StoppingAfterThisValidator));
    }
    show_controls();
}

void frmBulkDownload::Timer1_Timer() {
    // Also after an error, which would only come again at every look.
    const ScopeExit stop_unless_continued([this] {
        if (!Timer1.isActive()) {
            stop();
        }
    });
    form_.progress->show_progress({GetString(Text::AttachNextValidator)});
    const Presence found = look_for_validator(session_);
    if (!found.answers) {
        // The last result must not pass for that of a successor which never answers.
        form_.progress->show_note(Mark::Hint, GetString(Text::EnsureValidatorConnected));
    }
    if (!stop_wanted_ && !closing() && line_.is_new(found)) {
        program_validator(found);
    }
    if (!stop_wanted_ && !closing()) {
        Timer1.start(kLookInterval);
    }
}

void frmBulkDownload::program_validator(const Presence& found) {
    std::vector<Order> orders;
    if (firmware_) {
        orders.push_back({firmware_->directory, form_.chooser->selected()});
    }
    if (dataset_) {
        orders.push_back({dataset_->directory, section_});
    }
    const Outcome outcome = program(orders, *form_.progress);

    const auto serial = outcome.validator ? outcome.validator->serial_number : found.serial_number;
    const QString verdict = GetString(outcome.programmed() ? Text::ResultOk : Text::ResultFail);
    auto* row = new QTreeWidgetItem(
        form_.lvResults, {QTime::currentTime().toString(), serial ? QString::number(*serial) : "?",
                          outcome.validator ? outcome.validator->target.name() : "?",
                          verdict + ": " + outcome.text.section('\n', 0, 0)});
    row->setIcon(kResultColumn, icon_of(mark_of(outcome)));
    fit_columns(form_.lvResults);
    form_.lvResults->scrollToItem(row);
}

void frmBulkDownload::sending(std::size_t order, std::size_t entry) {
    if (order == 0 && firmware_) {
        form_.chooser->select(entry);
    } else {
        section_ = entry;
    }
}

void frmBulkDownload::stop() {
    Timer1.stop();
    lease_.reset();
    form_.progress->show_idle();
    show_controls();
}

void frmBulkDownload::Form_Unload() {
    stop();
    firmware_.reset();
    dataset_.reset();
    workspace().enable_all_options();
}

}  // namespace tessmark::programming
