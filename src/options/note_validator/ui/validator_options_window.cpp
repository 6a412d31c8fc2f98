#include "options/note_validator/ui/validator_options_window.h"

#include <QLineEdit>
#include <QPushButton>

#include "options/note_validator/entry_rules.h"
#include "options/note_validator/option_image.h"
#include "options/note_validator/option_read.h"
#include "options/note_validator/option_write.h"
#include "options/note_validator/ui/pulse_width_window.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {
namespace {

constexpr QSize kPreferredSize(720, 600);
constexpr QPoint kPosition(13, 13);

}  // namespace

frmValOptions::frmValOptions(Session& session, Workspace& workspace)
    : WorkWindow(session, workspace, "frmValOptions"),
      session_(session),
      link_(session, progress_bar()),
      form_(this, tab_context(), requests()),
      Timer1(session) {
    set_default_buttons(nullptr, form_.bttnCancel);
    on_device_click(form_.bttnOK, [this] { bttnOK_Click(); });
    on_click(form_.bttnSave, [this] { bttnSave_Click(); });
    on_click(form_.bttnCancel, [this] { bttnCancel_Click(); });
}

void frmValOptions::Form_Load() {
    set_preferred_size(kPreferredSize);
    set_preferred_position(kPosition);
    form_.GetLanguageValOptions();
    setWindowTitle(GetString(Text::SetValidatorOptions));
    // Until a validator has been read, there is nothing to edit or to write.
    form_.SSTab1->setEnabled(false);
    form_.bttnOK->setEnabled(false);
}

zr::ProgressBar frmValOptions::progress_bar() {
    return {.show = [this](int maximum) { workspace().show_progress(maximum); },
            .set = [this](int value) { workspace().SetProgress(value); },
            .hide = [this] { workspace().hide_progress(); }};
}

zr::TabContext frmValOptions::tab_context() {
    return {link_, options_, OptionsChanged,
            [this](const QString& procedure, PortUse use, const std::function<void()>& handler) {
                handle(procedure, use, handler);
            }};
}

zr::ValidatorOptionsForm::Requests frmValOptions::requests() {
    const auto address_changed = [this] {
        workspace().DisplaySettings();
        unload();
    };
    return {[this](QLineEdit* box) { ask_low_width(box); }, address_changed};
}

std::unique_ptr<zr::HandsOff> frmValOptions::hands_off() const {
    return std::make_unique<zr::HandsOff>(*this, QList<QWidget*>{form_.SSTab1, form_.bttnOK});
}

void frmValOptions::ask_low_width(QLineEdit* box) {
    if (pulse_width_window_ && !pulse_width_window_->closing()) {
        pulse_width_window_->raise_in_workspace();
    } else {
        pulse_width_window_ = open_child<frmNonQuenbyPulseSet>(session_, workspace(), box);
    }
}

void frmValOptions::Form_Activate() {
    if (Timer1.running()) {
        return;
    }
    ReadingDevice = workspace().download_in_progress || session_.commands().download_running();
    if (!ReadingDevice && !OptionsChanged) {
        handle("Form_Activate", PortUse::SkipWhenBusy, [this] { read_validator(); });
    }
}

void frmValOptions::read_validator() {
    std::optional<zr::ValidatorOptions> read;
    {
        const zr::HandsOff busy(*this, {form_.SSTab1, form_.bttnOK, form_.bttnCancel});
        read = zr::GetData(link_);
    }
    if (!read) {
        finish();
        return;
    }
    options_ = std::move(*read);
    form_.show_validator();
    form_.SSTab1->setEnabled(true);
    form_.bttnOK->setEnabled(true);
    // Before the first read, no control but Cancel could take the focus.
    const QWidget* focus = window()->focusWidget();
    if (focus == nullptr || focus == parentWidget() || focus == form_.bttnCancel) {
        form_.SSTab1->setFocus();
    }
    workspace().set_command_enabled(MenuCommand::SetValidatorOptions, false);
}

bool frmValOptions::refuses_close() {
    const bool downloads[] = {workspace().PacketDownloadRunning,
                              Timer1.running() || session_.commands().download_running()};
    for (const bool running : downloads) {
        if (running) {
            prompts().tell(GetString(Text::CloseCancelledByDownload));
        }
    }
    return downloads[0] || downloads[1];
}

bool frmValOptions::Form_QueryUnload() {
    if (!OptionsChanged || !prompts().answers_yes(GetString(Text::ConfirmSaveParameters))) {
        return true;
    }
    // The apply closes the window itself, when it has ended well.
    handle("bttnOK_Click", PortUse::RefuseWhenBusy, [this] { bttnOK_Click(); });
    return false;
}

void frmValOptions::Form_Unload() {
    workspace().enable_all_options();
    workspace().set_command_enabled(MenuCommand::SetValidatorOptions, true);
    workspace().hide_progress();
}

void frmValOptions::finish() {
    OptionsChanged = false;
    unload();
}

bool frmValOptions::entries_are_valid() {
    const auto invalid = zr::first_invalid_entry(options_.entries);
    if (invalid) {
        form_.point_out(invalid->entry);
        prompts().warn(GetString(invalid->complaint));
    }
    return !invalid;
}

void frmValOptions::bttnOK_Click() {
    if (!zr::require_default_address(session_) || workspace().download_in_progress) {
        return;
    }
    auto busy = hands_off();
    if (!zr::require_same_validator(session_, options_)) {
        finish();
        return;
    }
    // A box that is pointed out must be able to take the focus.
    busy.reset();
    if (!entries_are_valid()) {
        return;
    }
    const zr::Record built = zr::build_record(options_, zr::Destination::Device);
    if (options_.firmware.is_newer()) {
        start_download(built);
        return;
    }
    busy = hands_off();
    if (zr::write_older_options(link_, built, options_)) {
        finish();
    }
}

void frmValOptions::start_download(const zr::Record& built) {
    const DownloadWatcher::Observer observer{
        .progress = [this](const DownloadProgress& progress) { show_download_progress(progress); },
        .finished =
            [this](std::int32_t code) {
                handle("Timer1_Timer", PortUse::None, [&] { Timer1_Timer(code); });
            }};
    downloading_ = hands_off();
    const bool started = link_.trapped("DownloadZR5Options", [&] {
        const auto blocks = zr::DownloadZR5Options(link_, built, options_, Timer1, observer);
        if (blocks) {
            workspace().show_progress(*blocks + 1);
            workspace().SetProgress(1);
        }
        return blocks.has_value();
    });
    if (!started) {
        downloading_.reset();
    }
}

void frmValOptions::show_download_progress(const DownloadProgress& progress) {
    workspace().SetProgress(progress.block + 1);
    form_.lblPrg1->setText(numbered(Text::Block, progress.block) + ' ' +
                           numbered(Text::Of, progress.block_count));
}

void frmValOptions::Timer1_Timer(std::int32_t code) {
    downloading_.reset();
    workspace().SetProgress(0);
    if (code == DOWNLOAD_COMPLETE) {
        form_.lblPrg1->clear();
        prompts().inform(GetString(Text::ChangesComplete));
    } else {
        zr::report_download_failure(prompts(), code, options_);
    }
    finish();
}

void frmValOptions::bttnCancel_Click() {
    if (!ReadingDevice) {
        unload();
    }
}

void frmValOptions::bttnSave_Click() {
    if (!entries_are_valid()) {
        return;
    }
    const zr::Record built = zr::build_record(options_, zr::Destination::File);
    handle("SaveDownloadZR5Options", PortUse::None,
           [&] { zr::SaveDownloadZR5Options(session_, built, options_); });
}

}  // namespace tessmark
