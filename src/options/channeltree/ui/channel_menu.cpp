#include "options/channeltree/ui/channel_menu.h"

#include "options/channeltree/channel_texts.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zt {
namespace {

QAction* add_item(QMenu* menu, const QString& name, const QString& text = {}) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    return item;
}

}  // namespace

ChannelMenu::ChannelMenu(QWidget* tree)
    : mnuZTDataset(named<QMenu>("mnuZTDataset", tree)),
      mnuChangeChannel(named<QMenu>("mnuChangeChannel", mnuZTDataset)) {
    const auto add_editor_item = [this](const QString& name) {
        QAction* item = add_item(mnuZTDataset, name);
        mnuZTDataset->addSeparator();
        return item;
    };
    mnuZTChangePulses = add_editor_item("mnuZTChangePulses");
    mnuZTChangeDenom = add_editor_item("mnuZTChangeDenom");
    mnuZTChangeCountry = add_editor_item("mnuZTChangeCountry");
    mnuZTDataset->addMenu(mnuChangeChannel);

    int index = 0;
    const auto add_channel_item = [&](const QString& text) {
        return add_item(mnuChangeChannel, "mnuZtChannel" + QString::number(index++), text);
    };
    for (int channel = 1; channel <= kChannels; ++channel) {
        mnuZtChannel[channel - 1] = add_channel_item(numbered(Text::Channel, channel));
    }
    mnuChangeChannel->addSeparator();
    inhibit = add_channel_item(GetString(Text::Inhibit));
    uninhibit = add_channel_item(GetString(Text::Enabled));
}

void ChannelMenu::prepare(const ZTSettingsRecord& record, const EditorVariant& variant,
                          int channel) const {
    const QString node = channel_node_text(record, variant, channel).replace('&', "&&");
    const auto about_node = [&](Text text) { return GetString(text) + ' ' + node; };
    const bool one_country = record.ValueMultiplier != 0;
    mnuZTChangePulses->setText(about_node(variant.change_pulses_on));
    mnuZTChangeDenom->setText(about_node(Text::ChangeDenominationOn));
    mnuZTChangeCountry->setText(one_country && variant.shares_country
                                    ? GetString(Text::ChangeCountryCodeOnAll)
                                    : about_node(Text::ChangeCountryCodeOn));
    mnuZTChangeCountry->setEnabled(!one_country || variant.shares_country);
    mnuChangeChannel->setTitle(about_node(variant.change) + ' ' + GetString(Text::To) + ':');
    for (int target = 1; target <= kChannels; ++target) {
        mnuZtChannel[target - 1]->setEnabled(!record.ChannelUsed(target));
    }
}

}  // namespace tessmark::zt
