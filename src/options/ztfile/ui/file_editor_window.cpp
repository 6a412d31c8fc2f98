#include "options/ztfile/ui/file_editor_window.h"

#include "gxphost/zt_functions.h"
#include "options/ztfile/dataset_file.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark {
namespace {

using zt::FileEditorForm;
using zt::ZTSettingsRecord;

constexpr QPoint kPosition(33, 33);

struct PulseBox {
    std::uint8_t ZTSettingsRecord::*field;
    std::uint8_t reset_value;
};

constexpr std::array<PulseBox, FileEditorForm::kPulseBoxes> kPulseBoxes{{
    {&ZTSettingsRecord::FilePulseHigh, 100},
    {&ZTSettingsRecord::FilePulseLow, 100},
    {&ZTSettingsRecord::FilePulseMultiplier, 1},
}};

}  // namespace

frmZTOptions::frmZTOptions(Environment& environment, Workspace& workspace)
    : WorkWindow(environment, workspace, "frmZTOptions"),
      environment_(environment),
      form_(this),
      editors_(form_.channels,
               {.record = record_,
                .variant = zt::kFileEditor,
                .prompts = prompts(),
                .run = [this](const QString& procedure,
                              const auto& handler) { handle(procedure, PortUse::None, handler); },
                .committed =
                    [this] {
                        DatasetChanged = true;
                        UpdateOptionChanges();
                    },
                .box_opened = [this] { DatasetChanged = true; }}) {
    setWindowTitle(GetString(Text::EditorTitle));
    set_fixed_border();
    set_preferred_position(kPosition);
    on_click(form_.bttnOpenFile, [this] { bttnOpenFile_Click(); });
    on_click(form_.next, [this] { step_tab(1); });
    on_click(form_.previous, [this] { step_tab(-1); });
    on_click(form_.exit, [this] { unload(); });
    on_click(form_.bttnSaveDataset, [this] { bttnSaveDataset_Click(); });
    for (int index = 0; index < FileEditorForm::kPulseBoxes; ++index) {
        on(form_.txtPulse[index], &QLineEdit::textEdited, "txtPulse_Change", PortUse::None,
           [this, index] { txtPulse_Change(index); });
    }
}

void frmZTOptions::Form_Load() {
    // Only to warn before the user has done the work: a save reads the table again.
    std::ignore = Global::LoadCrcTable(environment_.program_folder(), prompts());
    bttnOpenFile_Click();
}

void frmZTOptions::bttnOpenFile_Click() {
    handle("LoadZTFileData", PortUse::None, [this] {
        if (auto record = zt::LoadZTFileData(environment_.ZTCurrPath, prompts())) {
            record_ = std::move(*record);
            loaded_ = true;
        }
    });
    form_.channels.txtGXPMult->setEnabled(loaded_);
    if (loaded_) {
        handle("UpdateZTDataDisplay", PortUse::None, [this] { show_file(); });
    }
}

void frmZTOptions::show_file() {
    editors_.UpdateZTDataDisplay();
    for (int index = 0; index < FileEditorForm::kPulseBoxes; ++index) {
        form_.txtPulse[index]->setText(QString::number(record_.*kPulseBoxes[index].field));
    }
    zt::Rows interfaces;
    for (const QString& code : std::as_const(record_.InterfaceCodes)) {
        interfaces.push_back({ZtFunctions::interface_name(code)});
    }
    zt::fill_list(form_.lvInterfaces, interfaces);
    form_.lvInterfaces->setVisible(zt::lists_interfaces(record_));
    form_.offer_pulses(zt::offers_pulses(record_));
    form_.offer_tab(FileEditorForm::kCctTab, zt::offers_interface(record_, "CCT"));
    form_.offer_tab(FileEditorForm::kMdbTab, zt::offers_interface(record_, "MDB"));
    form_.offer_id003(zt::offers_interface(record_, "ID3"));
    form_.SSTab1->setCurrentIndex(FileEditorForm::kChannelTab);
}

void frmZTOptions::txtPulse_Change(int index) {
    QLineEdit* box = form_.txtPulse.at(index);
    DatasetChanged = true;
    if (box->text().isEmpty()) {
        return;
    }
    const auto [field, reset_value] = kPulseBoxes.at(index);
    const auto number = zt::number_in_range(number_text(leading_number(box->text())), 0, UINT8_MAX);
    record_.*field = static_cast<std::uint8_t>(number.value_or(reset_value));
    if (!number) {
        prompts().warn(GetString(Text::LowPulseTooLarge));
        box->setText(QString::number(reset_value));
    }
}

void frmZTOptions::step_tab(int step) {
    form_.SSTab1->open_page(form_.SSTab1->currentIndex() + step);
    form_.previous->setEnabled(form_.SSTab1->currentIndex() != FileEditorForm::kOpenTab);
    form_.next->setEnabled(form_.SSTab1->currentIndex() != FileEditorForm::kSaveTab);
}

bool frmZTOptions::UpdateOptionChanges() {
    return handle("UpdateOptionChanges", PortUse::None, [this] { zt::write_back_file(record_); });
}

void frmZTOptions::bttnSaveDataset_Click() {
    if (!loaded_) {
        prompts().warn(environment_.ZTCurrPath + ' ' + GetString(Text::ConfigurationDataNotValid));
        return;
    }
    const auto crc = Global::LoadCrcTable(environment_.program_folder(), prompts());
    if (!crc || !UpdateOptionChanges()) {
        return;
    }
    const QString title = GetString(Text::SaveZtDataset);
    const auto path = prompts().choose_file_to_save(
        {.title = title, .filter = title + " (*.zt1)", .default_suffix = "zt1"});
    if (path) {
        write_file_atomically(*path, zt::sealed_file(record_, *crc));
        form_.lblSave->setText(*path + ' ' + GetString(Text::SavedOk));
        DatasetChanged = false;
    }
}

bool frmZTOptions::Form_QueryUnload() {
    return !DatasetChanged || prompts().answers_yes(GetString(Text::ConfirmQuitUnsaved));
}

void frmZTOptions::Form_Unload() {
    workspace().enable_all_options();
}

}  // namespace tessmark
