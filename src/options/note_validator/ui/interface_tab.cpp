#include "options/note_validator/ui/interface_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>

#include "options/channeltree/ui/editor_parts.h"
#include "options/note_validator/channel_edits.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zr {
namespace {

constexpr std::array kChecksums{Checksum::Simple, Checksum::Crc};
constexpr std::array kChecksumCaptions{Text::ChecksumSimple8Bit, Text::Checksum16BitCrc};
constexpr int kMultiplierDigits = 6;
constexpr int kChoiceIndent = 24;

}  // namespace

InterfaceTab::InterfaceTab(const TabContext& context, OptionTab* key_panel)
    : OptionTab(context),
      key_panel_(key_panel),
      Frame9(plain_label("Frame9", GetString(Text::NoCctalkHardware))) {
    Frame9->setWordWrap(true);
    Frame9->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame9, 1);
    layout->addWidget(key_panel_);
    layout->addLayout(encryption_options());
    frmCurrency = frame("frmCurrency", GetString(Text::Dataset), currency_editor());
    layout->addWidget(frmCurrency, 1);
    ccnet_rows_ = ccnet_options();
    layout->addLayout(ccnet_rows_);
    layout->addStretch();
}

QLayout* InterfaceTab::encryption_options() {
    chkDisableCCTalkEncryption =
        bound_check("chkDisableCCTalkEncryption", Text::DisableCctalkEncryption,
                    entries().flags[kNoCcTalkEncryption]);
    on_change(chkDisableCCTalkEncryption, [this] {
        if (has().checksum_choice) {
            show_checksum_choice();
        }
    });
    checksum_choice_ = new QWidget;
    auto* choices = new QHBoxLayout(checksum_choice_);
    choices->setContentsMargins(kChoiceIndent, 0, 0, 0);
    for (std::size_t index = 0; index < kChecksums.size(); ++index) {
        auto* choice = named<QRadioButton>(element("optCCTchecksumType", index),
                                           GetString(kChecksumCaptions[index]));
        optCCTchecksumType.push_back(choice);
        choices->addWidget(choice);
        on_change(choice, [this, index] { entries().checksum = kChecksums.at(index); });
    }
    chkDESActive = bound_check("chkDESActive", Text::CctDesEncrypted, entries().DesActive);

    auto* column = new QVBoxLayout;
    column->addLayout(button_row({}, {chkDisableCCTalkEncryption, checksum_choice_}));
    column->addWidget(chkDESActive);
    return column;
}

QLayout* InterfaceTab::currency_editor() {
    cmbCountry = named<QComboBox>("cmbCountry");
    connect(cmbCountry, &QComboBox::activated, this,
            [this] { handle("cmbCountry_Click", [this] { cmbCountry_Click(); }); });
    txtMul =
        currency_box("txtMul", kMultiplierDigits, kMultiplierRule, entries().CurrencyMultipliers);
    txtCD = currency_box("txtCD", kByteDigits, kDecimalsRule, entries().CurrencyDecimals);
    lvCctalk = list_view("lvCctalk", {GetString(Text::ColumnChannel), GetString(Text::ColumnData)});

    auto* rows = new QFormLayout;
    rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    rows->addRow(plain_label("lblCurrency", GetString(Text::CctalkCurrencyLabel)), cmbCountry);
    rows->addRow(plain_label("Label9", GetString(Text::Multiplier)), txtMul);
    rows->addRow(plain_label("Label10", GetString(Text::DecimalPointPosition)), txtCD);
    auto* row = new QHBoxLayout;
    row->addLayout(rows);
    row->addWidget(lvCctalk, 1);
    return row;
}

QLineEdit* InterfaceTab::currency_box(const QString& name, int digits, const CurrencyRule& rule,
                                      CurrencyNumbers& numbers) {
    QLineEdit* box = unsigned_only(short_box(name, kMultiplierDigits));
    box->setMaxLength(digits);
    on_edit(box, [this, box, &rule, &numbers] {
        mark_changed();
        const QString text = box->text();
        if (const auto refusal = rule.refusal(text)) {
            prompts().tell(GetString(*refusal));
            cmbCountry_Click();
        } else if (!text.isEmpty() && cmbCountry->currentIndex() >= 0) {
            numbers.at(cmbCountry->currentData().toInt()) = round_to<int>(box_number(text));
        }
    });
    return box;
}

QFormLayout* InterfaceTab::ccnet_options() {
    chkCCnetPoll =
        bound_check("chkCCnetPoll", Text::DisableCcnetPollTimeout, entries().flags[kNoPollTimeout]);
    Label4 = plain_label("Label4");
    Text1 =
        bound_box("Text1", kByteDigits, entries().CCNETCashboxRemoveTimeout, [](QLineEdit* box) {
            if (!is_number_up_to(box->text(), kHighestByte)) {
                box->setText(QString::number(kHighestByte));
            }
        });
    // Letters are wider than digits.
    txtCCNPN = bound_box("txtCCNPN", record::kPartNameLength * 3 / 2, entries().CCNETPartName,
                         [this](QLineEdit* box) {
                             if (box->text().size() > record::kPartNameLength) {
                                 prompts().warn(GetString(Text::PartNumberTooLong));
                                 box->clear();
                             }
                         });
    auto* rows = new QFormLayout;
    rows->addRow(chkCCnetPoll);
    rows->addRow(Label4, unsigned_only(Text1));
    rows->addRow(plain_label("lblCCnetPN", GetString(Text::CcnetPartNumber)), txtCCNPN);
    return rows;
}

Text InterfaceTab::caption() const {
    if (!has().ccnet_or_id003) {
        return Text::CctalkParametersTab;
    }
    return options().firmware.runs({"ID3"}) ? Text::Id003Parameters : Text::CcnetParameters;
}

void InterfaceTab::show_details() {
    const bool has_eeprom = !options().lacks_eeprom;
    const bool disabled = !has_eeprom && !options().firmware.is_newer();
    Frame9->setVisible(disabled);
    key_panel_->setVisible(has().cctalk && has_eeprom);
    key_panel_->show_options();
    chkDisableCCTalkEncryption->setVisible(has().flags[kNoCcTalkEncryption]);
    show_checksum_choice();
    chkDESActive->setVisible(has().des_switch && has_eeprom);
    frmCurrency->setVisible(has().currency_controls && !disabled);
    show_currencies();

    const bool id003 = options().firmware.runs({"ID3"});
    chkCCnetPoll->setText(
        GetString(id003 ? Text::DisableId003PollTimeout : Text::DisableCcnetPollTimeout));
    Label4->setText(GetString(id003 ? Text::Id003CashboxOpenTime : Text::CcnetCashboxRemovedTime));
    ccnet_rows_->setRowVisible(chkCCnetPoll, has().flags[kNoPollTimeout]);
    ccnet_rows_->setRowVisible(Text1, has().cashbox_time);
    ccnet_rows_->setRowVisible(txtCCNPN, has().part_number);
}

void InterfaceTab::show_checksum_choice() {
    checksum_choice_->setVisible(entries().flags[kNoCcTalkEncryption]);
    show_choice(optCCTchecksumType, kChecksums, entries().checksum);
}

void InterfaceTab::show_currencies() {
    cmbCountry->clear();
    for (const int slot : used_currencies(options())) {
        cmbCountry->addItem(options().CurrencyTexts.at(slot), slot);
    }
    cmbCountry_Click();
    const zt::Rows rows = cctalk_rows(options());
    zt::fill_list(lvCctalk, rows);
    lvCctalk->setVisible(!rows.empty());
}

void InterfaceTab::cmbCountry_Click() {
    if (cmbCountry->currentIndex() >= 0) {
        const int slot = cmbCountry->currentData().toInt();
        txtCD->setText(QString::number(entries().CurrencyDecimals.at(slot)));
        txtMul->setText(QString::number(entries().CurrencyMultipliers.at(slot)));
    }
}

}  // namespace tessmark::zr
