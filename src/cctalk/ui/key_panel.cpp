#include "cctalk/ui/key_panel.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "cctalk/tool/new_keys.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::ccTalk {
namespace {

constexpr int kDigitsInByte = 2;

/// A box that is as wide as `hidden_key` and shows it until the real key is known.
QLineEdit* key_box(const QString& name, const QString& hidden_key) {
    auto* box = named<QLineEdit>(name, hidden_key);
    box->setMaxLength(static_cast<int>(hidden_key.size()));
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(hidden_key + "00") + 4);
    box->setEnabled(false);
    return box;
}

}  // namespace

KeyPanel::KeyPanel(Prompts& prompts)
    : txtBNVKey(key_box("txtBNVKey", "XXXXXX")),
      bttnNewBNVKey(named<QPushButton>("bttnNewBNVKey", GetString(Text::NewBnvKey))),
      bttnBNVUpdate(named<QPushButton>("bttnBNVUpdate", GetString(Text::UpdateBnvKey))),
      bttnNewDESKey(named<QPushButton>("bttnNewDESKey", GetString(Text::NewDesKey))),
      bttnDESUpdate(named<QPushButton>("bttnDESUpdate", GetString(Text::UpdateDesKey))),
      prompts_(prompts) {
    auto* des_row = new QHBoxLayout;
    des_row->setSpacing(2);
    for (std::size_t index = txtDESKey.size(); index-- > 0;) {
        txtDESKey[index] = key_box(element("txtDESKey", index), "XX");
        des_row->addWidget(txtDESKey[index]);
    }
    des_row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(plain_label("lblBNVKey", GetString(Text::BnvEncryptionKey)));
    layout->addLayout(button_row({bttnNewBNVKey, bttnBNVUpdate}, {txtBNVKey}));
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(plain_label("lblDESkey", GetString(Text::DesEncryptionKeyHiLo)));
    layout->addLayout(des_row);
    layout->addLayout(button_row({bttnNewDESKey, bttnDESUpdate}));
    layout->addStretch();
    bttnBNVUpdate->setEnabled(false);
    bttnDESUpdate->setEnabled(false);
    hide();
}

void KeyPanel::show_findings(const Findings& findings) {
    setVisible(findings.encryption.has_value());
    const auto support = findings.encryption.value_or(EncryptionSupport{});
    txtBNVKey->setEnabled(support.bnv_key.has_value());
    bttnNewBNVKey->setVisible(support.bnv_key.has_value());
    bttnBNVUpdate->setVisible(support.bnv_key.has_value());
    bttnNewDESKey->setVisible(support.des_key.has_value());
    bttnDESUpdate->setVisible(support.des_key.has_value());
    if (!support.trusted) {
        return;
    }
    txtBNVKey->setText(support.bnv_key.value_or("000000"));
    for (QLineEdit* box : txtDESKey) {
        box->setEnabled(support.des_key.has_value());
        box->setText("00");
    }
    if (support.des_key) {
        show_des_key(*support.des_key);
    }
}

DesKey KeyPanel::des_key() const {
    DesKey key{};
    for (std::size_t index = 0; index < key.size(); ++index) {
        key[index] = narrow<std::uint8_t>(txtDESKey[index]->text().toUInt(nullptr, 16));
    }
    return key;
}

void KeyPanel::show_des_key(const DesKey& key) {
    for (std::size_t index = 0; index < key.size(); ++index) {
        txtDESKey[index]->setText(hex_text(key[index]));
    }
}

void KeyPanel::txtBNVKey_KeyUp(const QString& key_in_use) {
    if (is_bnv_key(txtBNVKey->text())) {
        bttnBNVUpdate->setEnabled(true);
        return;
    }
    prompts_.tell(GetString(Text::EnterSixDigits));
    txtBNVKey->setText(key_in_use.trimmed());
}

void KeyPanel::txtDESKey_KeyUp(std::size_t index, const DesKey& key_in_use) {
    QLineEdit* box = txtDESKey.at(index);
    if (!is_hex_pair(box->text())) {
        prompts_.tell(GetString(Text::EnterHexadecimalValue));
        box->setText(hex_text(key_in_use[index]));
        select_text(box);
        return;
    }
    box->setText(box->text().toUpper());
    bttnDESUpdate->setEnabled(true);
    if (box->text().size() == kDigitsInByte && index > 0) {
        select_text(txtDESKey[index - 1]);
    }
}

}  // namespace tessmark::ccTalk
