#include "options/note_validator/ui/key_panel.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "options/note_validator/addresses_and_keys.h"
#include "options/note_validator/entry_rules.h"
#include "services/texts.h"
#include "widgets/controls.h"
#include "widgets/key_boxes.h"

namespace tessmark::zr {
namespace {

constexpr QColor kUserCodeSet(255, 0, 0);
constexpr QColor kUserCodeNotSet(0, 192, 0);
constexpr std::size_t kLastDesByte = std::tuple_size_v<DesKey> - 1;

}  // namespace

KeyPanel::KeyPanel(const TabContext& context)
    : OptionTab(context),
      txtKey(short_box("txtKey", KeyArea::kDigits)),
      lblUserCode(plain_label("lblUserCode")),
      bttnReset(named<QPushButton>("bttnReset", GetString(Text::ResetKeyToDefault))),
      txtcctAddress(short_box("txtcctAddress", KeyArea::kDigits)),
      bttncctAddress(named<QPushButton>("bttncctAddress", GetString(Text::ChangeAddress))),
      txtDESKey(new KeyBoxes("txtDESKey", prompts(), KeyBoxes::Range::AnyBytes)),
      frmDESKey(des_frame()) {
    txtKey->setMaxLength(KeyArea::kDigits);
    auto* bttnSetccTalkKey = named<QPushButton>("bttnSetccTalkKey", GetString(Text::SetCctalkKey));
    keep_place_when_hidden(bttncctAddress);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(plain_label("Label7", GetString(Text::CctalkDeviceAddress)), 0, 0);
    grid->addWidget(txtcctAddress, 0, 1);
    grid->addWidget(bttncctAddress, 0, 2);
    grid->addWidget(plain_label("Label6", GetString(Text::DefaultEncryptionCode)), 1, 0);
    grid->addWidget(txtKey, 1, 1);
    grid->addWidget(bttnSetccTalkKey, 1, 2);
    grid->addWidget(lblUserCode, 2, 0, 1, 2);
    grid->addWidget(bttnReset, 2, 2);
    grid->addWidget(frmDESKey, 3, 0, 1, 4);
    grid->setColumnStretch(3, 1);

    on_device_click(bttncctAddress, [this] { bttncctAddress_Click(); });
    on_device_click(bttnSetccTalkKey, [this] { bttnSetccTalkKey_Click(); });
    on_device_click(bttnReset, [this] { bttnReset_Click(); });
    events_.on(txtcctAddress, QEvent::KeyPress, [this](QEvent&) {
        bool refused = false;
        handle("txtCCTAddress_KeyDown", [&] { refused = !txtCCTAddress_KeyDown(); });
        return refused;
    });
    // The key that fills an empty box has hidden the button on its way down.
    on_edit(txtcctAddress,
            [this] { bttncctAddress->setVisible(!txtcctAddress->text().isEmpty()); });
}

QGroupBox* KeyPanel::des_frame() {
    for (std::size_t byte = 0; byte <= kLastDesByte; ++byte) {
        txtDESKey->box(kLastDesByte - byte)->setObjectName(element("txtDESKey", byte));
    }
    auto* bttnSetDESKey = named<QPushButton>("bttnSetDESKey", GetString(Text::SetValidatorDesKey));
    auto* bttnNewRdmDESKey = named<QPushButton>("bttnNewRdmDESKey", GetString(Text::NewDesKey));
    on_device_click(bttnSetDESKey, [this] { bttnSetDESKey_Click(); });
    on_device_click(bttnNewRdmDESKey, [this] { bttnNewRdmDESKey_Click(); });
    auto* column = new QVBoxLayout;
    column->addWidget(txtDESKey);
    column->addLayout(button_row({}, {bttnSetDESKey, bttnNewRdmDESKey}));
    return frame("frmDESKey", GetString(Text::ValidatorDesKey), column);
}

void KeyPanel::show_details() {
    frmDESKey->setVisible(has().des_key);
}

void KeyPanel::show_keys() {
    txtKey->setText(options().CcTalkKeyText);
    txtcctAddress->setText(QString::number(options().CcTalkAddress));
    bttncctAddress->show();
    show_user_code(options().UserCodeSet ? Text::UserCodeSet : Text::UserCodeNotSet);
    show_des_key(options().DesKey);
}

void KeyPanel::show_user_code(Text text) {
    set_colour(lblUserCode, QPalette::WindowText,
               legible(options().UserCodeSet ? kUserCodeSet : kUserCodeNotSet));
    lblUserCode->setText(GetString(text));
    bttnReset->setVisible(options().UserCodeSet);
}

void KeyPanel::show_des_key(const DesKey& key) {
    for (std::size_t byte = 0; byte <= kLastDesByte; ++byte) {
        txtDESKey->box(kLastDesByte - byte)->setText(hex_text(key[byte]));
    }
}

bool KeyPanel::txtCCTAddress_KeyDown() {
    const QString text = txtcctAddress->text();
    if (box_number(text) >= kHighestByte + 1) {
        prompts().tell(GetString(Text::CctalkAddressOutOfRange));
        txtcctAddress->setText(QString::number(kDefaultCcTalkAddress));
        return false;
    }
    bttncctAddress->setVisible(!text.isEmpty());
    return true;
}

void KeyPanel::bttncctAddress_Click() {
    const QString text = txtcctAddress->text();
    if (!is_cctalk_address(text)) {
        txtcctAddress->setFocus();
        prompts().warn(GetString(Text::InvalidAddressSet));
    } else if (confirm(GetString(Text::ConfirmCctalkAddress) + ' ' + text + " (dec)")) {
        const BusyPointer busy;
        SetcctAddress(link(), options(), text);
    }
}

void KeyPanel::bttnSetccTalkKey_Click() {
    const QString text = txtKey->text();
    if (!is_cctalk_key(text)) {
        txtKey->setFocus();
        prompts().warn(GetString(Text::CctalkKeyNeedsSixDigits));
    } else if (confirm(GetString(Text::ConfirmCctalkKey) + ' ' + text)) {
        const BusyPointer busy;
        set_cctalk_key(link(), options(), text);
    }
}

void KeyPanel::bttnReset_Click() {
    if (!confirm(GetString(Text::ConfirmResetCctalkKey))) {
        return;
    }
    const BusyPointer busy;
    if (ResetKey(link(), options())) {
        // The button is about to go, and would pass the focus to the encryption switch.
        if (window()->focusWidget() == bttnReset) {
            txtKey->setFocus();
        }
        show_user_code(Text::UserCodeNotSetMessage);
        prompts().inform(GetString(Text::CctalkKeyReset));
    }
}

void KeyPanel::bttnSetDESKey_Click() {
    auto key = txtDESKey->key({GetString(Text::EnterValidValue), Icon::Exclamation});
    if (key && confirm(GetString(Text::ConfirmDesKeyUpdateAgain))) {
        const BusyPointer busy;
        std::reverse(key->begin(), key->end());
        set_des_key(link(), options(), *key);
    }
}

void KeyPanel::bttnNewRdmDESKey_Click() {
    if (confirm(GetString(Text::ConfirmDesKeyUpdate))) {
        const BusyPointer busy;
        const DesKey key = ccTalk::random_des_key(link().session(), options().DesKey, 0, UINT8_MAX);
        show_des_key(key);
        set_des_key(link(), options(), key);
    }
}

}  // namespace tessmark::zr
