#include "options/note_validator/ui/validator_options_form.h"

#include <QPushButton>

#include "options/channeltree/ui/editor_parts.h"
#include "options/note_validator/ui/channel_tab.h"
#include "options/note_validator/ui/gxp_tab.h"
#include "options/note_validator/ui/interface_tab.h"
#include "options/note_validator/ui/key_panel.h"
#include "options/note_validator/ui/mdb_tab.h"
#include "options/note_validator/ui/pulse_panel.h"
#include "options/note_validator/ui/sio_tab.h"
#include "options/note_validator/ui/user_tab.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zr {

ValidatorOptionsForm::ValidatorOptionsForm(QWidget* window, const TabContext& context,
                                           const Requests& requests)
    : SSTab1(zt::editor_tabs("SSTab1")),
      lblPrg1(plain_label("lblPrg1")),
      bttnSave(named<QPushButton>("bttnSave", GetString(Text::SaveToFile))),
      bttnOK(named<QPushButton>("bttnOK")),
      bttnCancel(named<QPushButton>("bttnCancel")),
      options_(context.options),
      keys_(new KeyPanel(context)),
      gxp_(new GxpTab(context, requests.address_changed)),
      interface_(new InterfaceTab(context, keys_)) {
    pages_ = {new ChannelTab(context, new PulsePanel(context, requests.ask_low_width),
                             [this] { FormatDisplay(); }),
              gxp_,
              interface_,
              new UserTab(context),
              new MdbTab(context),
              new SioTab(context)};
    for (OptionTab* page : pages_) {
        SSTab1->addTab(page, {});
    }
    for (const Page page : {kInterface, kMdb, kSio}) {
        SSTab1->show_page(page, false);
    }

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(SSTab1);
    layout->addLayout(button_row({bttnSave, bttnOK, bttnCancel}, {lblPrg1}));
    bttnSave->hide();
}

void ValidatorOptionsForm::GetLanguageValOptions() const {
    SSTab1->setTabText(kChannels, GetString(Text::ChannelOptions));
    SSTab1->setTabText(kGxp, GetString(Text::GxpParameters));
    SSTab1->setTabText(kInterface, GetString(Text::CctalkParametersTab));
    SSTab1->setTabText(kUser, GetString(Text::UserOptions));
    SSTab1->setTabText(kMdb, GetString(Text::MdbParameters));
    SSTab1->setTabText(kSio, GetString(Text::SioOptionsTab));
    bttnOK->setText(GetString(Text::OkButton));
    bttnCancel->setText(GetString(Text::Cancel));
}

void ValidatorOptionsForm::show_validator() {
    FormatDisplay();
    gxp_->show_address();
    keys_->show_keys();
}

void ValidatorOptionsForm::FormatDisplay() {
    const Features& has = options_.has;
    for (OptionTab* page : pages_) {
        page->show_options();
    }
    SSTab1->setTabText(kGxp, GetString(has.mdb ? Text::GxpParametersTab : Text::GxpParameters));
    SSTab1->setTabText(kInterface, GetString(interface_->caption()));
    SSTab1->show_page(kInterface, has.key_block);
    SSTab1->show_page(kMdb, has.mdb);
    SSTab1->show_page(kSio, has.sio);
}

void ValidatorOptionsForm::point_out(const QString* entry) const {
    for (OptionTab* page : pages_) {
        if (QLineEdit* box = page->box_of(entry)) {
            SSTab1->open_page(page);
            mark_invalid(box);
        }
    }
}

}  // namespace tessmark::zr
