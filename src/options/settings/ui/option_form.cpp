#include "options/settings/ui/option_form.h"

#include <variant>

#include <QScrollBar>
#include <QStyle>

#include "options/settings/model_blocks.h"
#include "options/settings/option_visibility.h"
#include "services/numbers.h"
#include "services/texts.h"
#include "widgets/controls.h"
#include "widgets/side_by_side.h"

namespace tessmark::zt {
namespace {

struct CheckRow {
    Option option;
    const char* name;
    std::variant<Text, const char*> caption;
    int count = 1;  ///< Several have their index after their name.
};

constexpr CheckRow kChecks[] = {
    {Option::ProgEnable, "chkProgEnable", Text::EnableProgramCardFunction},
    {Option::Baud, "chkBaud", Text::Sio9600Baud},
    {Option::SIOEnabled, "chkSIOEnabled", Text::SioStartDisabled},
    {Option::SIOSerialOut, "chkSIOSerialOut", Text::SioSerialOutOnly},
    {Option::SIODisAbortEscrow, "chkSIODisAbortEscrow", Text::SioDisableAfterAbortEscrow},
    {Option::SingleLineInhibit, "chkSingleLineInhibit", Text::SingleLineInhibit},
    {Option::CctPlain, "chkcctPlain0", Text::CctUnencrypted},
    {Option::CctEncrypted, "chkcctPlain1", Text::CctBnvEncrypted},
    {Option::Cct8Bit, "chkCctBit0", Text::Cct8BitChecksum},
    {Option::Cct16Bit, "chkCctBit1", Text::Cct16BitChecksum},
    {Option::DESActive, "chkDESActive", Text::CctDesEncrypted},
    {Option::CctUserKey, "chkcctUserKey", Text::UseUserKey},
    {Option::LowPower, "chkOpLowPower", Text::LowPowerMode},
    {Option::Spare1, "chkOpSpare1", Text::OptionBinary},
    {Option::Spare2, "chkOpSpare2", Text::CreditHold},
    {Option::Spare3, "chkOpSpare3", Text::SpareOption3},
    {Option::EscrowTimeout, "chkEscrowTimeout", Text::DisableEscrowTimeout},
    {Option::MDBEscrow, "chkMDBEscrow", Text::DisableMdbEscrow},
    {Option::MDBEscrowTimeout, "chkMDBEscrowTimeout", Text::DisableMdbEscrowTimeout},
    {Option::MDBPollTimeout, "chkMDBPollTimeout", Text::DisablePollTimeout},
    {Option::CCNPN, "chkCCNPN", Text::UserSetMx26PartNumber},
    {Option::CC2Custom, "chkCC2Custom", Text::SetManufacturerAndProduct},
    {Option::Strim, "chkStrim", Text::StrimFunctionEnabled},
    {Option::PSUMonitor, "chkPSUMonitor", Text::DisablePsuMonitor},
    {Option::ZT30Reverse, "chkZT30Reverse", Text::DisableReverseRoller},
    {Option::EnCredRolExit, "chkEnCredRolExit", Text::CreditOnRollerExitError},
    {Option::CredSafeJam, "chkCredSafeJam", Text::GiveCreditAfterSafeJam},
    {Option::DisEscrowRejDet, "chkDisEscrowRejDet", Text::DisableEscrowRejectDetection},
    {Option::PinNumber, "chkPinNumber", Text::CardPinLock},
    {Option::PayoutPlain, "chkBNVEnc", Text::CctUnencrypted, kPayoutChannels},
    {Option::Payout8Bit, "chk8bits", Text::Cct8BitChecksum, kPayoutChannels},
    {Option::Payout16Bit, "chk16bits", Text::Cct16BitChecksum, kPayoutChannels},
    {Option::PayoutDES, "chkDESEnc", Text::CctDesEncrypted, kPayoutChannels},
    {Option::CardInhibit, "chkCardInhibit", "", kChannels},
};

struct BoxRow {
    Field field;
    const char* name;
    int width;  ///< In digits.
    int limit;
    int count = 1;
};

constexpr int kNoLimit = INT16_MAX;

constexpr BoxRow kBoxes[] = {
    {Field::PulseLow, "txteePulse", 3, 3, 3},
    {Field::ParPulseLow, "txtPulseLowPar", 3, 3},
    {Field::GxpAddress, "txtGXPAddress", 3, 3},
    {Field::CctAddress, "txtCCTAddress", 6, 3},
    {Field::CctDefaultKey, "txtcctDefaultKey", 6, kCctKeyLength},
    {Field::CctUserKey, "txtcctUserKey", 6, kCctKeyLength},
    {Field::ManufacturerId, "txtMfrId", 12, kManufacturerIdLength},
    {Field::ProductCode, "txtProdCode", 12, kProductCodeLength},
    {Field::PayoutAddress, "txtAddr", 5, kNoLimit, kPayoutChannels},
    {Field::PayoutValue, "txtVal", 5, kNoLimit, kPayoutChannels},
};

/// In lines of text; the list widens for longer names.
constexpr int kInterfaceListWidth = 15;

template <class Row>
QString name_of(const Row& row, int index) {
    return row.count > 1 ? row.name + QString::number(index) : row.name;
}

template <class Part>
auto with(Part part) {
    return [part](const OptionState& state) { return is_shown(part, state); };
}

QGridLayout* field_grid() {
    auto* grid = new QGridLayout;
    grid->setColumnStretch(2, 1);
    return grid;
}

}  // namespace

OptionForm::OptionForm()
    : lvIFList(list_view("lvIFList", {GetString(Text::Interface)})),
      cmbRetries(named<QComboBox>("cmbRetries")),
      cmdSetPin(named<QPushButton>("cmdSetPin", GetString(Text::SetPin))),
      cmbCCTSecurity(named<QComboBox>("cmbCCTSecurity")),
      lstChannelRoute(list_view("lstChannelRoute", {QString()})),
      bttnNewDESKey(named<QPushButton>("bttnNewDESKey", GetString(Text::NewDesKey))),
      frmPayOutOptions(
          named<QGroupBox>("frmPayOutOptions", GetString(Text::PayoutDevicesOptions))) {
    for (int retries = 0; retries < kRetryChoices; ++retries) {
        cmbRetries->addItem(QString::number(retries));
    }
    cmbCCTSecurity->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    make_checks();
    make_boxes();
    lay_out_general_options();
    lay_out_cctalk_fields();
    lay_out_payout_options();
}

void OptionForm::make_checks() {
    for (const CheckRow& row : kChecks) {
        const Text* text = std::get_if<Text>(&row.caption);
        const QString caption =
            text != nullptr ? GetString(*text) : std::get<const char*>(row.caption);
        for (int i = 0; i < row.count; ++i) {
            checks_[static_cast<int>(row.option) + i] = named<QCheckBox>(name_of(row, i), caption);
        }
    }
}

void OptionForm::make_boxes() {
    for (const BoxRow& row : kBoxes) {
        for (int i = 0; i < row.count; ++i) {
            boxes_[static_cast<int>(row.field) + i] = short_box(name_of(row, i), row.width);
            length_limits_[static_cast<int>(row.field) + i] = row.limit;
        }
    }
}

void OptionForm::add_row(QGridLayout* grid, const QString& name, const QString& caption,
                         QWidget* control, const Condition& shown) {
    QLabel* label = plain_label(name, caption);
    label->setBuddy(control);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    if (shown) {
        conditional_.emplace_back(label, shown);
        conditional_.emplace_back(control, shown);
    }
}

QLayout* OptionForm::number_fields() {
    QGridLayout* grid = field_grid();
    const QString pulse_low = GetString(Text::PulseLowMs);
    add_row(grid, "Label30", pulse_low, box(Field::PulseLow));
    add_row(grid, "Label31", GetString(Text::PulseHighMs), box(Field::PulseHigh));
    add_row(grid, "Label32", GetString(Text::PulseMultiplier), box(Field::PulseMultiplier));
    add_row(grid, "lblPulseLowPar", pulse_low + " (" + GetString(Text::InterfaceParallel) + ')',
            box(Field::ParPulseLow), with(Option::PSUMonitor));
    add_row(grid, "Label34", GetString(Text::TargetGxpAddress), box(Field::GxpAddress));
    add_row(grid, "lblRetrys", GetString(Text::NoteReadRetries), cmbRetries,
            with(Option::PinNumber));
    grid->addLayout(button_row({cmdSetPin}, {check(Option::PinNumber)}), grid->rowCount(), 0, 1, 2);
    conditional_.emplace_back(cmdSetPin, [](const OptionState& state) {
        return is_shown(Option::PinNumber, state) && state.checked(Option::PinNumber);
    });
    grid->setRowStretch(grid->rowCount(), 1);
    return grid;
}

QLayout* OptionForm::option_column() {
    auto* txtCCNPN = named<QLineEdit>("txtCCNPN");
    conditional_.emplace_back(txtCCNPN, with(Option::CCNPN));
    QGridLayout* identity = field_grid();
    add_row(identity, "lblMfrId", GetString(Text::ManufacturerId), box(Field::ManufacturerId),
            with(Group::Identity));
    add_row(identity, "lblProdCode", GetString(Text::ProductCode), box(Field::ProductCode),
            with(Group::Identity));

    auto* column = new QVBoxLayout;
    for (Option option{}; option != Option::PinNumber; option = nth(option, 1)) {
        if (option != Option::CctUserKey) {
            column->addWidget(check(option));
        }
        if (option == Option::CCNPN) {
            column->addWidget(txtCCNPN);
        } else if (option == Option::CC2Custom) {
            column->addLayout(identity);
        }
    }
    column->addStretch();
    return column;
}

QWidget* OptionForm::card_inhibits() const {
    constexpr int kPerRow = kChannels / 2;
    auto* grid = new QGridLayout;
    for (int i = 0; i < kChannels; ++i) {
        QCheckBox* inhibit = check(nth(Option::CardInhibit, i));
        inhibit->setText(QString::number(i + 1));
        grid->addWidget(inhibit, i / kPerRow, i % kPerRow);
    }
    auto* group = named<QGroupBox>("Label5", GetString(Text::ValidatorSpecificChannelInhibits));
    auto* column = new QVBoxLayout(group);
    column->addLayout(grid);
    column->addWidget(instruction("Label6", Text::ValidatorInhibitsNote));
    return group;
}

void OptionForm::lay_out_general_options() {
    const int gap = lvIFList->fontMetrics().height() / 2;
    // Two columns, so that the longest captions of every language fit a small screen's width.
    auto* left = new QVBoxLayout;
    left->addWidget(instruction("lblIns4", Text::InterfaceAfterUpdate));
    left->addWidget(lvIFList, 1);
    lvIFList->setMinimumWidth(lvIFList->fontMetrics().height() * kInterfaceListWidth);
    left->addWidget(card_inhibits());

    auto* options = new QWidget;
    options->setLayout(option_column());
    options->layout()->setContentsMargins(0, gap, 0, 0);
    // As wide as the longest caption, so that nothing moves when the interface changes.
    options->setMinimumWidth(options->sizeHint().width());
    auto* right = new QVBoxLayout;
    right->addLayout(number_fields());
    right->addWidget(options, 1);

    // Where the screen is too narrow even for these, the options go below the interfaces.
    auto* row = new SideBySide("general_row");
    row->set_spacing(row->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2 + gap);
    row->add(left, 1);
    row->add(right);
    general_options = row;
}

void OptionForm::lay_out_cctalk_fields() {
    QGridLayout* grid = field_grid();
    add_row(grid, "Label20", GetString(Text::CctalkAddressDecimal), box(Field::CctAddress));
    // Keys are shown only while they are typed, as in the connection options.
    for (const Field key : {Field::CctDefaultKey, Field::CctUserKey}) {
        box(key)->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    }
    add_row(grid, "Label21", GetString(Text::CctalkDefaultKey), box(Field::CctDefaultKey));
    add_row(grid, "Label22", GetString(Text::CctalkUserKey), box(Field::CctUserKey));
    grid->addWidget(check(Option::CctUserKey), grid->rowCount(), 0, 1, 2);

    auto* key_row = new QHBoxLayout;
    for (std::size_t i = 0; i < txtDESKey.size(); ++i) {
        txtDESKey[i] = short_box("txtDESKey" + QString::number(i), 1);
        txtDESKey[i]->setMaxLength(2);
        txtDESKey[i]->hide();
        key_row->insertWidget(0, txtDESKey[i]);
    }
    bttnNewDESKey->hide();
    key_row->addWidget(bttnNewDESKey);
    grid->addLayout(key_row, grid->rowCount(), 0, 1, -1);
    grid->setRowStretch(grid->rowCount(), 1);
    cctalk_fields = grid;
}

QGroupBox* OptionForm::payout_channel(int channel) {
    const QString index = QString::number(channel);
    auto* group = named<QGroupBox>("frmCh" + index, numbered(Text::Channel, channel));
    QGridLayout* grid = field_grid();
    add_row(grid, "lblAddr" + index, GetString(Text::Address),
            box(nth(Field::PayoutAddress, channel)));
    add_row(grid, "lblVal" + index, GetString(Text::ColumnValue),
            box(nth(Field::PayoutValue, channel)));
    auto* column = new QVBoxLayout(group);
    column->addLayout(grid);
    for (const Option first :
         {Option::PayoutDES, Option::PayoutPlain, Option::Payout8Bit, Option::Payout16Bit}) {
        column->addWidget(check(nth(first, channel)));
    }
    column->addStretch();
    conditional_.emplace_back(group, with(channel == 0 ? Group::FirstPayout : Group::SecondPayout));
    return group;
}

void OptionForm::lay_out_payout_options() {
    QGridLayout* security = field_grid();
    add_row(security, "lblCCTSecurity", GetString(Text::CctalkSecurityLevel), cmbCCTSecurity,
            with(Group::Security));
    QLabel* lblHopperEmulation =
        plain_label("lblHopperEmulation", GetString(Text::HopperEmulationOptions));
    QLabel* lblChannelRoute = plain_label("lblChannelRoute", GetString(Text::LedgerBoxChannel));
    lstChannelRoute->setHeaderHidden(true);
    lstChannelRoute->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    for (QWidget* control : QWidgetList{lblHopperEmulation, lblChannelRoute, lstChannelRoute}) {
        conditional_.emplace_back(control, with(Group::LedgerBox));
    }
    conditional_.emplace_back(frmPayOutOptions, with(Group::Payout));

    auto* ledger = new QVBoxLayout;
    ledger->addLayout(security);
    ledger->addWidget(lblChannelRoute);
    ledger->addWidget(lstChannelRoute, 1);
    auto* grid = new QGridLayout(frmPayOutOptions);
    grid->addLayout(ledger, 0, 0, 2, 1);
    grid->addWidget(lblHopperEmulation, 0, 1, 1, kPayoutChannels);
    for (int channel = 0; channel < kPayoutChannels; ++channel) {
        grid->addWidget(payout_channel(channel), 1, 1 + channel);
    }
    for (int column = 0; column < grid->columnCount(); ++column) {
        grid->setColumnStretch(column, 1);
    }
}

void OptionForm::show_state(const OptionState& state) const {
    constexpr std::array kCheckStates{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    for (Option option{}; option != Option::End; option = nth(option, 1)) {
        check(option)->setCheckState(kCheckStates.at(state.value(option)));
        check(option)->setVisible(is_shown(option, state));
    }
    check(Option::Baud)
        ->setText(GetString(state.target.runs({"CCN"}) ? Text::Mx2819200Baud : Text::Sio9600Baud));
    for (Field field{}; field != Field::End; field = nth(field, 1)) {
        // What a device holds may be longer than what a user can type, and is shown whole.
        const QString& text = state.text(field);
        const int limit = std::max<int>(length_limits_[static_cast<int>(field)], text.size());
        if (box(field)->maxLength() != limit) {
            box(field)->setMaxLength(limit);
        }
        if (box(field)->text() != text) {
            box(field)->setText(text);
        }
    }
    cmbRetries->setCurrentIndex(state.retries_position);
    cmbCCTSecurity->setCurrentIndex(state.security_position);
    for (const auto& [control, shown] : conditional_) {
        control->setVisible(shown(state));
    }
}

void OptionForm::fit_interface_list() const {
    int names = 0;
    for (int row = 0; row < lvIFList->topLevelItemCount(); ++row) {
        const QModelIndex index = lvIFList->indexFromItem(lvIFList->topLevelItem(row));
        names = std::max(names, lvIFList->sizeHintForIndex(index).width());
    }
    names += 2 * lvIFList->frameWidth() + lvIFList->verticalScrollBar()->sizeHint().width();
    lvIFList->setMinimumWidth(
        std::max(names, lvIFList->fontMetrics().height() * kInterfaceListWidth));
}

void OptionForm::show_des_key(const DesKey& key) const {
    for (std::size_t i = 0; i < key.size(); ++i) {
        txtDESKey[i]->setText(hex_text(key[i]));
    }
}

}  // namespace tessmark::zt
