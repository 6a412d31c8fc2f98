#include "options/settings/ui/settings_window.h"

#include "base/scope_exit.h"
#include "options/settings/field_rules.h"
#include "options/settings/option_update.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark {
namespace {

constexpr QPoint kPosition(20, 2);

}  // namespace

frmZTSettings::frmZTSettings(Session& session, Workspace& workspace)
    : WorkWindow(session, workspace, "frmZTSettings"),
      session_(session),
      form_(this),
      options_(form_.options, {.device = device_,
                               .environment = session,
                               .run = editor_runner(),
                               .changed = [this] { form_.bttnUpdate->setEnabled(true); },
                               .interface_chosen =
                                   [this](const QString& name) {
                                       form_.announce_interface(name);
                                       form_.SSTab1->setFocus();
                                   }}),
      channels_(form_.channels, {.record = device_.record,
                                 .variant = zt::kDeviceEditor,
                                 .prompts = prompts(),
                                 .run = editor_runner(),
                                 .committed =
                                     [this] {
                                         options_.show_ledger_channels();
                                         form_.bttnUpdate->setEnabled(true);
                                     }}),
      watcher_(session) {
    setWindowTitle(GetString(Text::ZtTargetSettings));
    set_fixed_border();
    set_preferred_position(kPosition);
    connect(form_.SSTab1, &QTabWidget::currentChanged, form_.lblDesc,
            [tabs = form_.SSTab1, label = form_.lblDesc](int tab) {
                label->setText(tabs->tabText(tab));
            });
    on_device_click(form_.bttnUpdate, [this] { bttnUpdate_Click(); });
    on_click(form_.bttnExit, [this] { unload(); });
}

HandlerRunner frmZTSettings::editor_runner() {
    return [this](const QString& procedure, const std::function<void()>& handler) {
        if (editable_) {
            handle(procedure, PortUse::None, handler);
        }
    };
}

void frmZTSettings::Form_Load() {
    crc_ = Global::LoadCrcTable(session_.program_folder(), prompts());
}

void frmZTSettings::Form_Activate() {
    const bool first = !std::exchange(ever_activated_, true);
    handle("bttnGetTargetData_Click", first ? PortUse::RefuseWhenBusy : PortUse::SkipWhenBusy,
           [this] { bttnGetTargetData_Click(); });
}

void frmZTSettings::bttnGetTargetData_Click() {
    const BusyPointer busy;
    editable_ = false;
    channels_.discard_edits();
    form_.bttnExit->setEnabled(false);
    form_.bttnUpdate->setEnabled(false);
    form_.lblStart->setText(GetString(Text::UploadingTargetData));
    form_.show_start_frame(true);
    GetZTTargetData();
}

void frmZTSettings::GetZTTargetData() {
    bool read = false;
    handle("UpdateSettingData", PortUse::None, [&] {
        read = zt::UpdateSettingData(session_, device_, [this](int value, int maximum) {
            form_.prg1->setRange(0, maximum);
            form_.prg1->setValue(value);
        });
    });
    // A bar that an error has left half way would refuse every attempt to close.
    form_.prg1->setValue(0);
    workspace().DisplaySettings();
    if (read && handle("UpdateZTDataDisplay", PortUse::None, [this] { show_device(); })) {
        form_.show_start_frame(false);
        form_.bttnExit->setEnabled(true);
        editable_ = true;
    }
}

void frmZTSettings::show_device() {
    setWindowTitle(GetString(Text::CaptionForModel)
                       .arg(GetString(Text::ZtTargetSettings), device_.record.ModelText));
    form_.lock_tabs(false);
    form_.show_details(device_);
    options_.show_device();
    channels_.UpdateZTDataDisplay();
}

bool frmZTSettings::ready_to_apply() {
    if (device_.options.checked_interface == "MDB" &&
        prompts().ask({GetString(Text::MdbAdapterWarning), Icon::None, Buttons::OkCancel}) !=
            Answer::Ok) {
        return false;
    }
    if (const auto refusal = zt::check_before_apply(device_.record, device_.options)) {
        prompts().ask(refusal->message);
        if (refusal->field) {
            form_.show_box(*refusal->field);
        }
        return false;
    }
    if (!crc_) {
        crc_ = Global::LoadCrcTable(session_.program_folder(), prompts());
    }
    return crc_.has_value();
}

void frmZTSettings::bttnUpdate_Click() {
    if (!ready_to_apply()) {
        return;
    }
    editable_ = false;
    form_.lock_tabs(true);
    form_.bttnUpdate->setEnabled(false);
    form_.bttnExit->setEnabled(false);
    handle("UpdateOptionChanges", PortUse::None, [this] { start_update(); });
}

void frmZTSettings::start_update() {
    std::optional<int> blocks;
    const ScopeExit offer_exit([&] { form_.bttnExit->setEnabled(!blocks); });
    form_.prg2->setValue(0);
    blocks = zt::UpdateOptionChanges(
        session_, device_, *crc_, watcher_,
        {.progress = [this](const DownloadProgress& progress) { show_progress(progress); },
         .finished =
             [this](std::int32_t code) {
                 handle("Timer1_Timer", PortUse::None, [&] { finish_update(code); });
             }});
    if (blocks) {
        form_.prg2->setRange(0, *blocks + 1);
        form_.prg2->setValue(1);
        form_.lblPrg1->setText(numbered(Text::DownloadingFirstBlockOf, *blocks));
    }
}

void frmZTSettings::show_progress(const DownloadProgress& progress) {
    if (form_.prg2->maximum() > progress.block + 1) {
        form_.prg2->setValue(progress.block + 1);
    }
    form_.lblPrg1->setText(GetString(Text::CountOfTotal)
                               .arg(numbered(Text::TargetBlock, progress.block))
                               .arg(progress.block_count));
}

void frmZTSettings::finish_update(std::int32_t code) {
    session_.link().SetDownloadOptionFlag(0);
    form_.lblPrg1->clear();
    form_.prg2->setValue(0);
    form_.bttnUpdate->setEnabled(true);
    if (code == DOWNLOAD_COMPLETE) {
        prompts().inform(GetString(Text::ChangesComplete));
        unload();
    } else {
        prompts().warn(GetString(Text::TargetDownloadError) + ' ' +
                       Global::DownloadResultName(code) + zt::written_text(device_));
    }
}

bool frmZTSettings::refuses_close() {
    const bool reading =
        form_.prg1->value() > form_.prg1->minimum() && form_.prg1->value() < form_.prg1->maximum();
    const bool downloading = watcher_.running();
    if (reading || downloading) {
        prompts().tell(
            GetString(reading ? Text::CloseCancelledByRetrieval : Text::CloseCancelledByDownload));
    }
    return reading || downloading;
}

void frmZTSettings::Form_Unload() {
    workspace().enable_all_options();
}

}  // namespace tessmark
