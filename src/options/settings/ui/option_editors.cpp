/*
 * Connects the controls of the option form to the settings being edited. Handlers write the user's
 * input to state_ or record_, redraw the form from there where other controls may be affected, and
 * report the change to the host. Text boxes store each edit as it is made, so later checks read
 * state_ and not the widget. Lists are filled and marked with their signals blocked, which keeps
 * the program's own updates from passing for the user's choices.
 */
#include "options/settings/ui/option_editors.h"

#include <QAbstractItemView>
#include <QScopedValueRollback>

#include "gxphost/zt_functions.h"
#include "options/settings/field_rules.h"
#include "options/settings/option_layout.h"
#include "options/settings/option_visibility.h"
#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::zt {
namespace {

// A stored position above this selects nothing in the channel list.
constexpr int kHighestLedgerPosition = 15;

/// These are checked at every key, before it takes effect.
constexpr Field kCheckedAtEveryKey[] = {Field::CctAddress, nth(Field::PayoutAddress, 0),
                                        nth(Field::PayoutAddress, 1), nth(Field::PayoutValue, 0),
                                        nth(Field::PayoutValue, 1)};
// Unlike the fields above, these may not be left empty: an empty text goes through check_field
// too.
constexpr Field kPulseFields[] = {Field::PulseLow, Field::PulseHigh, Field::PulseMultiplier};
/// In these any key counts as a change.
constexpr Field kChangedByAnyKey[] = {Field::PulseLow,        Field::PulseHigh,
                                      Field::PulseMultiplier, Field::GxpAddress,
                                      Field::CctDefaultKey,   Field::ProductCode};

}  // namespace

// The later members are initialised from host_, not from host, which has been moved from by then.
// This relies on host_ being declared before them.
OptionEditors::OptionEditors(const OptionForm& form, Host host)
    : form_(form),
      host_(std::move(host)),
      record_(host_.device.record),
      state_(host_.device.options) {
    connect_checks();
    connect_boxes();
    connect_checked_boxes();
    connect_lists();
    connect_des_key();
}

std::function<void()> OptionEditors::named_handler(QObject* control, const char* event,
                                                   std::function<void()> handler) {
    // The name is put together when the handler is made, so the control needs its object name by
    // then. For cmdSetPin and Click it would be cmdSetPin_Click.
    return [this, procedure = control->objectName() + '_' + event, handler = std::move(handler)] {
        host_.run(procedure, handler);
    };
}

void OptionEditors::connect_checks() {
    // Steps through the enumerators in order; End only marks the end and has no check box.
    for (Option option{}; option != Option::End; option = nth(option, 1)) {
        on(form_.check(option), &QCheckBox::clicked, "Click",
           [this, option] { option_clicked(option); });
    }
    on(form_.cmdSetPin, &QPushButton::clicked, "Click", [this] { cmdSetPin_Click(); });
}

void OptionEditors::connect_boxes() {
    for (Field field{}; field != Field::End; field = nth(field, 1)) {
        QLineEdit* box = form_.box(field);
        // textEdited is emitted for the user's edits and not for setText, so replace_text can
        // write to the box without coming back here.
        on(box, &QLineEdit::textEdited, "Change", [this, field, box] {
            const bool is_id = field == Field::ManufacturerId;
            replace_text(field, is_id ? tidy_manufacturer_id(box->text()) : box->text());
            // Other fields are only stored at this point; their changes are reported by the key
            // and focus handlers. A manufacturer ID counts once something is left of it after
            // tidying.
            if (field == Field::ParPulseLow || (is_id && !box->text().isEmpty())) {
                host_.changed();
            }
        });
    }
    for (const Field field : kChangedByAnyKey) {
        QLineEdit* box = form_.box(field);
        events_.on_key_down(box, named_handler(box, "KeyDown", [this, field] {
                                if (field == Field::ProductCode) {
                                    // Runs before the key takes effect, so it removes blanks that
                                    // earlier keys left. Typing A, a blank and B gives AB: the
                                    // blank goes when B is pressed.
                                    replace_text(field, state_.text(field).trimmed());
                                }
                                host_.changed();
                            }));
    }
}

void OptionEditors::connect_checked_boxes() {
    const auto check = [this](Field field, const char* event, bool may_be_empty) {
        return named_handler(form_.box(field), event,
                             [this, field, may_be_empty] { check_box(field, may_be_empty); });
    };
    for (const Field field : kCheckedAtEveryKey) {
        events_.on_key_down(form_.box(field), check(field, "KeyDown", true));
        events_.on_leave(form_.box(field), check(field, "LostFocus", true));
    }
    // These are checked on Enter and on leaving rather than at every key, so a half-typed number
    // is not refused.
    for (const Field field : kPulseFields) {
        events_.on_enter(form_.box(field), check(field, "KeyDown", false));
        events_.on_leave(form_.box(field), check(field, "LostFocus", false));
    }
    // Any key in this box already counts as a change, but its text is checked only on leaving.
    events_.on_leave(form_.box(Field::GxpAddress), check(Field::GxpAddress, "LostFocus", true));
}

void OptionEditors::connect_lists() {
    // itemChanged also fires when code sets a check mark, so whatever updates this list has to
    // block its signals. The connection ends with events_, its context object.
    QObject::connect(form_.lvIFList, &QTreeWidget::itemChanged, &events_,
                     [this](QTreeWidgetItem* item) {
                         const int row = form_.lvIFList->indexOfTopLevelItem(item);
                         host_.run("lvIFList_ItemCheck", [&] { lvIFList_ItemCheck(row); });
                     });
    on(form_.cmbRetries, &QComboBox::activated, "Click", [this] {
        state_.retries_position = form_.cmbRetries->currentIndex();
        state_.retries_known = true;
        host_.changed();
    });
    on(form_.cmbCCTSecurity, &QComboBox::activated, "Click", [this] {
        state_.security_position = form_.cmbCCTSecurity->currentIndex();
        host_.changed();
    });
    // Merely opening the list counts as a change, even if the same entry is chosen again.
    events_.on(form_.cmbCCTSecurity->view(), QEvent::Show, [this](QEvent&) {
        host_.run("cmbCCTSecurity_DropDown", host_.changed);
        return false;
    });
    on(form_.lstChannelRoute, &QTreeWidget::itemSelectionChanged, "Click", [this] {
        // With nothing selected the item is null and the row -1, which stores 0. Otherwise the
        // position in the list is stored, not the channel number: with channels 1, 3 and 4 in use,
        // choosing 3 stores 2.
        const int row = form_.lstChannelRoute->indexOfTopLevelItem(
            form_.lstChannelRoute->selectedItems().value(0));
        record_.LedgerBoxChannel = static_cast<std::uint8_t>(row + 1);
        host_.changed();
    });
}

void OptionEditors::connect_des_key() {
    for (std::size_t index = 0; index < form_.txtDESKey.size(); ++index) {
        events_.on(form_.txtDESKey[index], QEvent::KeyRelease, [this, index](QEvent&) {
            host_.run("txtDESKey_KeyUp", [&] { txtDESKey_KeyUp(index); });
            return false;
        });
    }
    on(form_.bttnNewDESKey, &QPushButton::clicked, "Click", [this] {
        state_.des_key = ccTalk::random_des_key(host_.environment, state_.des_key, 0, UINT8_MAX);
        form_.show_des_key(state_.des_key);
        host_.changed();
    });
}

void OptionEditors::show_device() {
    // Stays in force through the nested blocker in show_checked_interface, which restores the
    // blocked state it found.
    const QSignalBlocker quiet(form_.lvIFList);
    form_.lvIFList->clear();
    // Rows are added in the order of InterfaceCodes, so a row number can later be used as an index
    // into it.
    for (const QString& code : std::as_const(record_.InterfaceCodes)) {
        auto* item = new QTreeWidgetItem(form_.lvIFList, {ZtFunctions::interface_name(code)});
        item->setIcon(0, editor_image("Validator"));
    }
    // Needs the rows to be there already, as it only sets their check marks.
    show_checked_interface();
    form_.fit_interface_list();
    form_.cmbCCTSecurity->clear();
    form_.cmbCCTSecurity->addItems(FillCctSecurityList(record_).entries);
    show_ledger_channels();
    form_.show_des_key(state_.des_key);
    form_.show_state(state_);
}

void OptionEditors::show_ledger_channels() {
    QTreeWidget* list = form_.lstChannelRoute;
    const QSignalBlocker quiet(list);
    list->clear();
    for (const int channel : record_.used_channels()) {
        new QTreeWidgetItem(list, {record_.CctChannelCode[channel - 1]});
    }
    if (record_.LedgerBoxChannel <= kHighestLedgerPosition) {
        // Position 0 asks for item -1, which is null, and so leaves no channel current.
        list->setCurrentItem(list->topLevelItem(record_.LedgerBoxChannel - 1));
    }
}

void OptionEditors::show_checked_interface() {
    const QSignalBlocker quiet(form_.lvIFList);
    // Gives -1 for a code that the device does not list, and then no row is checked.
    const auto checked = record_.InterfaceCodes.indexOf(state_.checked_interface);
    for (int row = 0; row < form_.lvIFList->topLevelItemCount(); ++row) {
        form_.lvIFList->topLevelItem(row)->setCheckState(
            0, row == checked ? Qt::Checked : Qt::Unchecked);
    }
}

// A click on any row makes it the only checked one. Clicking the checked row takes its mark away
// for a moment, and show_checked_interface puts it back. The options have to be adapted to the new
// interface before show_change draws them.
void OptionEditors::lvIFList_ItemCheck(int row) {
    state_.checked_interface = record_.InterfaceCodes.value(row);
    ShowInterfaceOptions(state_, state_.checked_interface);
    show_checked_interface();
    host_.interface_chosen(ZtFunctions::interface_name(state_.checked_interface));
    show_change();
}

void OptionEditors::option_clicked(Option option) {
    // The new value comes from the state, not from the box, which Qt has already toggled. Any
    // value other than kUnchecked, so an undetermined one too, becomes unchecked.
    state_.set(option, state_.value(option) == kUnchecked);
    if (option == Option::CCNPN) {
        return;  // The device has no place for it.
    }
    show_change();
    // Ticking the lock leads straight to the question for a PIN, whose answer decides whether the
    // tick stays.
    if (option == Option::PinNumber && state_.checked(option)) {
        cmdSetPin_Click();
    } else if (option == Option::PinNumber) {
        state_.pin_lock_known = true;
    }
}

void OptionEditors::cmdSetPin_Click() {
    state_.card_pin = GetCardPin(host_.environment.prompts());
    // An empty PIN takes the option back, so it is never on without a PIN after this.
    state_.set(Option::PinNumber, !state_.card_pin.isEmpty());
    show_change();
}

void OptionEditors::check_box(Field field, bool may_be_empty) {
    // The flag stops a second check of the same text when the message below takes the focus from
    // the box and so triggers its LostFocus handler.
    if (checking_box_ || (may_be_empty && state_.text(field).isEmpty())) {
        return;
    }
    const QScopedValueRollback checking(checking_box_, true);
    if (const auto refusal = check_field(field, state_.text(field))) {
        host_.environment.prompts().ask(refusal->message);
        replace_text(field, refusal->reset_text);
    } else {
        // A text that passes counts as a change even when it was not edited, for instance on just
        // leaving the box.
        host_.changed();
    }
}

void OptionEditors::replace_text(Field field, const QString& text) {
    state_.set_text(field, text);
    // Equal text is not set again, as that would move the caret and drop the selection. After a
    // real replacement the caret returns to its place, or to the end if the new text is shorter.
    if (QLineEdit* box = form_.box(field); box->text() != text) {
        const int caret = box->cursorPosition();
        box->setText(text);
        box->setCursorPosition(std::min<int>(caret, text.size()));
    }
}

void OptionEditors::txtDESKey_KeyUp(std::size_t index) {
    QLineEdit* box = form_.txtDESKey.at(index);
    if (!is_hex_pair(box->text())) {
        host_.environment.prompts().tell(GetString(Text::EnterValidHexValue));
        // The last accepted byte is still in state_, so a refused entry falls back to it.
        box->setText(hex_text(state_.des_key[index]));
        select_text(box);
        return;
    }
    box->setText(box->text().toUpper());
    // A box with a5 is shown as A5 and stored as 165.
    state_.des_key[index] = static_cast<std::uint8_t>(box->text().toUInt(nullptr, 16));
    host_.changed();
    // Entry runs from the highest index down: a full box passes on to the one below it, and box 0
    // is the last.
    if (box->text().size() == box->maxLength() && index > 0) {
        select_text(form_.txtDESKey[index - 1]);
    }
}

void OptionEditors::show_change() {
    form_.show_state(state_);
    host_.changed();
}

}  // namespace tessmark::zt
