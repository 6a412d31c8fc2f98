#pragma once

#include "options/note_validator/entry_rules.h"
#include "options/note_validator/ui/option_tab.h"

class QComboBox;
class QFormLayout;
class QTreeWidget;

namespace tessmark::zr {

/// The parameters of the ccTalk, CCNet or ID003 interface.
class InterfaceTab : public OptionTab {
public:
    InterfaceTab(const TabContext& context, OptionTab* key_panel);

    Text caption() const;

private:
    using CurrencyNumbers = std::array<int, kCurrencyCount>;

    QLayout* encryption_options();
    QLayout* currency_editor();
    QLineEdit* currency_box(const QString& name, int digits, const CurrencyRule& rule,
                            CurrencyNumbers& numbers);
    QFormLayout* ccnet_options();

    void show_details() override;
    void show_checksum_choice();
    void show_currencies();
    void cmbCountry_Click();

    OptionTab* key_panel_;
    QLabel* Frame9;
    QCheckBox* chkDisableCCTalkEncryption;
    QWidget* checksum_choice_;
    std::vector<QAbstractButton*> optCCTchecksumType;
    QCheckBox* chkDESActive;
    QGroupBox* frmCurrency;
    QComboBox* cmbCountry;
    QLineEdit* txtMul;
    QLineEdit* txtCD;
    QTreeWidget* lvCctalk;
    QFormLayout* ccnet_rows_;
    QCheckBox* chkCCnetPoll;
    QLabel* Label4;
    QLineEdit* Text1;
    QLineEdit* txtCCNPN;
};

}  // namespace tessmark::zr
