#include "programming/ui/forms.h"

#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "programming/ui/channel_list.h"
#include "programming/ui/entry_chooser.h"
#include "programming/ui/file_facts.h"
#include "programming/ui/progress_panel.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::programming {
namespace {

QPushButton* button(const QString& name, Text caption) {
    return named<QPushButton>(name, GetString(caption));
}

BulkForm::FileRow add_file_row(QGridLayout* grid, int row, const QString& name, Text caption) {
    const BulkForm::FileRow controls{plain_label("lbl" + name),
                                     button("bttn" + name, Text::BrowseButton),
                                     button("bttnRemove" + name, Text::Remove)};
    grid->addWidget(buddy_label(caption, controls.browse), row, 0);
    grid->addWidget(controls.name, row, 1);
    grid->addWidget(controls.browse, row, 2);
    grid->addWidget(controls.remove, row, 3);
    return controls;
}

}  // namespace

FirmwareForm::FirmwareForm(QWidget* window)
    : chooser(new EntryChooser),
      facts(new FileFacts),
      lblInterfaces(plain_label("lblInterfaces", GetString(Text::InterfacesShareFirmware))),
      progress(new ProgressPanel),
      bttnProgram(button("bttnProgram", Text::ProgramButton)),
      bttnClose(button("bttnClose", Text::Close)) {
    window->setWindowTitle(GetString(Text::ProgramFirmwareTitle));
    lblInterfaces->setWordWrap(true);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(chooser);
    layout->addWidget(facts);
    layout->addWidget(lblInterfaces);
    layout->addWidget(progress);
    layout->addStretch();
    layout->addLayout(button_row({bttnProgram, bttnClose}));
}

CurrencyForm::CurrencyForm(QWidget* window)
    : facts(new FileFacts),
      lvChannels(channel_list()),
      progress(new ProgressPanel),
      bttnChannels(button("bttnChannels", Text::ChangeChannelsButton)),
      bttnProgram(button("bttnProgram", Text::ProgramButton)),
      bttnClose(button("bttnClose", Text::Close)) {
    window->setWindowTitle(GetString(Text::ProgramCurrencyTitle));
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(facts);
    layout->addWidget(lvChannels, 1);
    layout->addWidget(progress);
    layout->addLayout(button_row({bttnProgram, bttnClose}, {bttnChannels}));
}

CustomDatasetForm::CustomDatasetForm(QWidget* window)
    : lvChannels(channel_list()),
      fraChannel(named<QGroupBox>("fraChannel", GetString(Text::ChangeChannel))),
      cmbChannel(named<QComboBox>("cmbChannel")),
      txtPulses(named<QSpinBox>("txtPulses")),
      chkInhibit(named<QCheckBox>("chkInhibit", GetString(Text::Inhibit))),
      bttnSave(button("bttnSave", Text::SaveAsButton)),
      bttnOK(button("bttnOK", Text::Ok)),
      bttnCancel(button("bttnCancel", Text::Cancel)) {
    window->setWindowTitle(GetString(Text::CustomDatasetTitle));
    txtPulses->setRange(1, std::numeric_limits<std::uint16_t>::max());
    cmbChannel->setMinimumContentsLength(3);
    auto* fields = new QHBoxLayout(fraChannel);
    for (const auto& [caption, field] : {std::pair<Text, QWidget*>{Text::ToChannel, cmbChannel},
                                         std::pair<Text, QWidget*>{Text::Pulses, txtPulses}}) {
        fields->addWidget(buddy_label(caption, field));
        fields->addWidget(field);
        fields->addSpacing(window->fontMetrics().height());
    }
    fields->addWidget(chkInhibit, 1);

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(lvChannels, 1);
    layout->addWidget(fraChannel);
    layout->addLayout(button_row({bttnOK, bttnCancel}, {bttnSave}));
}

UploadForm::UploadForm(QWidget* window)
    : lblValidator(plain_label("lblValidator")),
      lblFirmware(plain_label("lblFirmware")),
      lblDataset(plain_label("lblDataset")),
      lvChannels(channel_list()),
      progress(new ProgressPanel),
      bttnUpload(button("bttnUpload", Text::UploadButton)),
      bttnSave(button("bttnSave", Text::SaveAsButton)),
      bttnClose(button("bttnClose", Text::Close)) {
    window->setWindowTitle(GetString(Text::UploadTitle));
    auto* details = named<QGroupBox>("fraDetails", GetString(Text::DatasetDetails));
    auto* rows = new QFormLayout(details);
    rows->setHorizontalSpacing(window->fontMetrics().height());
    for (const auto& [caption, value] : {std::pair{Text::Validator, lblValidator},
                                         {Text::FirmwareVersion, lblFirmware},
                                         {Text::DatasetVersion, lblDataset}}) {
        set_bold(value);
        rows->addRow(buddy_label(caption, value), value);
    }
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(details);
    layout->addWidget(lvChannels, 1);
    layout->addWidget(progress);
    layout->addLayout(button_row({bttnUpload, bttnSave, bttnClose}));
}

BulkForm::BulkForm(QWidget* window)
    : firmware(),
      chooser(new EntryChooser),
      dataset(),
      progress(new ProgressPanel),
      lvResults(
          list_view("lvResults", {GetString(Text::ColumnTimeOfDay), GetString(Text::SerialNumber),
                                  GetString(Text::Validator), GetString(Text::ColumnResult)})),
      bttnStart(button("bttnStart", Text::CctalkRun)),
      bttnStop(button("bttnStop", Text::CctalkStop)),
      bttnClose(button("bttnClose", Text::Close)) {
    window->setWindowTitle(GetString(Text::BulkDownload));
    auto* fraFiles = named<QGroupBox>("fraFiles", GetString(Text::File));
    auto* grid = new QGridLayout(fraFiles);
    firmware = add_file_row(grid, 0, "Firmware", Text::ToolbarFirmware);
    grid->addWidget(chooser, 1, 1, 1, -1);
    dataset = add_file_row(grid, 2, "Dataset", Text::Dataset);
    grid->setColumnStretch(1, 1);
    set_bold(firmware.name);
    set_bold(dataset.name);
    lvResults->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    fit_columns(lvResults);

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(fraFiles);
    layout->addWidget(progress);
    layout->addWidget(lvResults, 1);
    layout->addLayout(button_row({bttnStart, bttnStop, bttnClose}));
}

}  // namespace tessmark::programming
