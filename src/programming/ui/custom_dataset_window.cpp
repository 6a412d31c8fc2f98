#include "programming/ui/custom_dataset_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "programming/file_choice.h"
#include "programming/ui/channel_list.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark::programming {

frmDownSet::frmDownSet(Environment& environment, Workspace& workspace, const DirectoryEntry& source)
    : WorkWindow(environment, workspace, "frmDownSet"),
      environment_(environment),
      form_(this),
      custom_(environment, source) {
    set_preferred_size({600, 400});
    set_default_buttons(form_.bttnOK, form_.bttnCancel);
    on(form_.lvChannels, &QTreeWidget::currentItemChanged, "lvChannels_ItemClick", PortUse::None,
       [this] { show_current_channel(); });
    on(form_.cmbChannel, &QComboBox::currentIndexChanged, "cmbChannel_Click", PortUse::None,
       [this] {
           const int destination = form_.cmbChannel->currentText().toInt();
           custom_.move(current_channel(), destination);
           show_change(destination);
       });
    on(form_.txtPulses, &QSpinBox::valueChanged, "txtPulses_Change", PortUse::None, [this] {
        custom_.set_pulses(current_channel(), form_.txtPulses->value());
        show_change(current_channel());
    });
    on_click(form_.chkInhibit, [this] {
        custom_.set_inhibited(current_channel(), form_.chkInhibit->isChecked());
        show_change(current_channel());
    });
    on_click(form_.bttnSave, [this] { bttnSave_Click(); });
    on_click(form_.bttnOK, [this] { bttnOK_Click(); });
    on_click(form_.bttnCancel, [this] { unload(); });
}

void frmDownSet::Form_Load() {
    workspace().disable_mnu_options();
    show_channels(form_.lvChannels, custom_.dataset());
    form_.lvChannels->setCurrentItem(form_.lvChannels->topLevelItem(0));
    show_current_channel();
}

void frmDownSet::Form_Unload() {
    workspace().currency_download_open = true;
    workspace().set_command_enabled(MenuCommand::OpenFirmware, !workspace().firmware_download_open);
}

int frmDownSet::current_channel() const {
    const QTreeWidgetItem* row = form_.lvChannels->currentItem();
    return row != nullptr ? row->data(0, Qt::UserRole).toInt() : 0;
}

void frmDownSet::show_change(int current) {
    changed_ = true;
    // The fields hold what the user is entering, and are left alone.
    const QSignalBlocker quiet(form_.lvChannels);
    show_channels(form_.lvChannels, custom_.dataset());
    form_.lvChannels->setCurrentItem(
        form_.lvChannels->findItems(QString::number(current), Qt::MatchExactly).value(0));
}

void frmDownSet::show_current_channel() {
    const QSignalBlocker quiet_channel(form_.cmbChannel);
    const QSignalBlocker quiet_pulses(form_.txtPulses);
    const int current = current_channel();
    form_.fraChannel->setEnabled(current != 0);
    form_.cmbChannel->clear();
    for (const int destination : custom_.destinations(current)) {
        form_.cmbChannel->addItem(QString::number(destination));
    }
    form_.cmbChannel->setCurrentText(QString::number(current));
    for (const Channel& channel : channels_of(custom_.dataset())) {
        if (channel.number == current) {
            form_.txtPulses->setValue(channel.pulses);
            form_.chkInhibit->setChecked(channel.inhibited);
        }
    }
}

void frmDownSet::bttnSave_Click() {
    const auto path =
        ask_where_to_save(environment_, Text::SaveCustomCurrencyFile, custom_.dataset());
    if (!path) {
        return;
    }
    if (custom_.save(*path)) {
        prompts().inform(*path + ' ' + GetString(Text::SavedOk));
    } else {
        // The dataset says only that it failed.
        const auto cause = why_file_cannot_be_replaced(*path);
        refuse_file(prompts(), *path,
                    GetString(Text::ErrorWritingToFile) + (cause ? ": " + *cause : QString()));
    }
}

void frmDownSet::bttnOK_Click() {
    if (changed_) {
        result_ = custom_.resealed();
    }
    if (result_ || !changed_) {
        unload();
    }
}

}  // namespace tessmark::programming
