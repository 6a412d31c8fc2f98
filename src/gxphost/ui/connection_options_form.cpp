#include "gxphost/ui/connection_options_form.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "gxphost/address_search.h"
#include "gxphost/ui/port_combo.h"
#include "services/texts.h"
#include "widgets/controls.h"
#include "widgets/key_boxes.h"

namespace tessmark {
namespace {

constexpr int kCcTalkCodeLength = 6;
constexpr int kLanguageColumns = 2;

/// A page with a field under its label, and `others` below it.
QWidget* field_page(QLabel* label, QWidget* field, std::initializer_list<QWidget*> others = {}) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    label->setBuddy(field);
    layout->addWidget(label);
    layout->addWidget(field, 0, Qt::AlignLeft);
    for (QWidget* other : others) {
        layout->addWidget(other);
    }
    layout->addStretch();
    return page;
}

}  // namespace

ConnectionOptionsForm::ConnectionOptionsForm(QWidget* window, Prompts& prompts) {
    window->setWindowTitle(GetString(Text::OptionsTitle));
    auto* tabs = named<QTabWidget>("tabs");
    tabs->setUsesScrollButtons(false);
    tabs->addTab(port_tab(), GetString(Text::SerialPort));
    tabs->addTab(address_tab(), GetString(Text::SlaveAddress));
    tabs->addTab(cctalk_tab(), GetString(Text::CctalkKey));
    tabs->addTab(language_tab(), GetString(Text::Language));
    tabs->addTab(key_tab(prompts), GetString(Text::EgxpKeyTab));
    bttnOK = named<QPushButton>("bttnOK", GetString(Text::OptionsOk));
    bttnCancel = named<QPushButton>("bttnCancel", GetString(Text::OptionsCancel));

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(tabs);
    layout->addLayout(button_row({bttnOK, bttnCancel}));
}

QWidget* ConnectionOptionsForm::port_tab() {
    cmbPort = named<PortCombo>("cmbPort");
    lblUSB = plain_label("lblUSB");
    optCom = named<QRadioButton>("optCom", "Serial");
    optUSB = named<QRadioButton>("optUSB", "USB");
    QWidget* page = field_page(plain_label("lblPort", GetString(Text::SerialPort)), cmbPort,
                               {lblUSB, optCom, optUSB});
    // The suffix of the chosen port tells the connection type.
    optCom->hide();
    optUSB->hide();
    return page;
}

QWidget* ConnectionOptionsForm::address_tab() {
    lv1 = list_view("lv1", {GetString(Text::Address), GetString(Text::ColumnStatus)});
    for (const int address : kSearchedAddresses) {
        lv1->addTopLevelItem(new QTreeWidgetItem({QString::number(address), "-"}));
    }
    fit_columns(lv1);
    bttnFindAddress = named<QPushButton>("bttnFindAddress", GetString(Text::FindSlaveAddress));
    bttnCancelFind = named<QPushButton>("bttnCancelFind", GetString(Text::CancelFindSlaveAddress));
    bttnCancelFind->setEnabled(false);
    bttnSet = named<QPushButton>("bttnSet", GetString(Text::SetProgramAddress));
    bttnSet->setEnabled(false);
    lbladdress = plain_label("lbladdress", GetString(Text::Address));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(bttnFindAddress);
    buttons->addWidget(bttnCancelFind);
    buttons->addStretch();
    buttons->addWidget(bttnSet);
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    layout->addWidget(lv1, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->addWidget(lbladdress, 1, 0, 1, 2);
    return page;
}

QWidget* ConnectionOptionsForm::cctalk_tab() {
    txtCode = named<QLineEdit>("txtCode");
    txtCode->setMaxLength(kCcTalkCodeLength);
    txtCode->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    txtCode->setFixedWidth(txtCode->fontMetrics().horizontalAdvance('0') * kCcTalkCodeLength * 3);
    return field_page(plain_label("lblCode", GetString(Text::CctalkKey)), txtCode);
}

QWidget* ConnectionOptionsForm::language_tab() {
    auto* page = new QWidget;
    auto* by_locale = named<QRadioButton>("Option1_auto", GetString(Text::AutoSelectByLocale));
    by_locale->setChecked(true);
    Option1 = named<QButtonGroup>("Option1", page);
    Option1->addButton(by_locale, kAutoLanguage);
    languages_ = new QGridLayout;

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(by_locale);
    layout->addSpacing(page->fontMetrics().height() / 2);
    layout->addLayout(languages_);
    layout->addStretch();
    layout->addWidget(plain_label("Label1", GetString(Text::RestartForChanges)));
    return page;
}

QWidget* ConnectionOptionsForm::key_tab(Prompts& prompts) {
    txtTargetKey = new KeyBoxes("txtTargetKey", prompts, KeyBoxes::Range::PositiveHalves);
    return field_page(plain_label("lbleGXPHostKey", GetString(Text::EgxpHostKeyHex)), txtTargetKey);
}

void ConnectionOptionsForm::add_language(const QString& code, const QString& name) {
    const int place = languages_->count();
    auto* button = named<QRadioButton>("Option1_" + code, name);
    Option1->addButton(button, kFirstLanguage + place);
    languages_->addWidget(button, place / kLanguageColumns, place % kLanguageColumns);
}

}  // namespace tessmark
