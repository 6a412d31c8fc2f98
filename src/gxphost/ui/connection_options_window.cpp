#include "gxphost/ui/connection_options_window.h"

#include <algorithm>

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "base/scope_exit.h"
#include "gxphost/address_search.h"
#include "gxphost/device_operations.h"
#include "gxphost/kb7_info.h"
#include "gxphost/port_list.h"
#include "gxphost/ui/port_combo.h"
#include "gxphost/ui/usb_port_window.h"
#include "services/error_trap.h"
#include "services/texts.h"
#include "widgets/controls.h"
#include "widgets/key_boxes.h"

namespace tessmark {
namespace {

using Form = ConnectionOptionsForm;

constexpr int kFixedPortCount = 30;
constexpr QColor kFoundColour(0x00, 0xC0, 0x00);
constexpr QColor kNotFoundColour(0xFF, 0x00, 0x00);

}  // namespace

frmOptions::frmOptions(Session& session, Workspace& workspace)
    : WorkWindow(session, workspace, "frmOptions"),
      session_(session),
      form_(this, session.prompts()) {
    set_fixed_border();
    set_default_buttons(form_.bttnOK, form_.bttnCancel);

    form_.cmbPort->about_to_choose = [this] {
        handle("cmbPort_DropDown", PortUse::None, [this] { cmbPort_DropDown(); });
    };
    on(form_.cmbPort, &QComboBox::activated, "cmbPort_Click", PortUse::None,
       [this] { cmbPort_Click(); });
    on(form_.Option1, &QButtonGroup::idClicked, "Option1_Click", PortUse::None,
       [this] { Option1_Click(); });
    on_click(form_.optCom, [this] { optCom_Click(); });
    on_click(form_.optUSB, [this] { optUSB_Click(); });
    on_device_click(form_.bttnFindAddress, [this] { bttnFindAddress_Click(); });
    on_click(form_.bttnCancelFind, [this] {
        cancel_requested_ = true;
        form_.bttnCancelFind->setEnabled(false);
    });
    on_click(form_.bttnSet, [this] { bttnSet_Click(); });
    on_click(form_.bttnOK, [this] { bttnOK_Click(); });
    on_click(form_.bttnCancel, [this] { unload(); });
}

void frmOptions::Form_Load() {
    load_ports();
    show_address();
    load_languages();
    form_.txtCode->setText(session_.secrets().text(secret::kCcTalkCode));
    session_.UsbPortMode = session_.settings().flag(setting::kUsb, false);
}

void frmOptions::Form_Unload() {
    workspace().enable_all_options();
    if (accepted_) {
        workspace().DisplaySettings();
    }
}

void frmOptions::load_ports() {
    COM_ENUM::fill_port_combo(*form_.cmbPort, session_.ComPort);
    old_com_port_list = form_.cmbPort->count() == 0;
    if (old_com_port_list) {
        for (int port = 1; port <= kFixedPortCount; ++port) {
            form_.cmbPort->addItem("COM " + QString::number(port));
        }
        form_.cmbPort->setCurrentIndex(-1);
    }
}

void frmOptions::load_languages() {
    const QString& folder = session_.program_folder();
    language_codes_ = LanguageObject::available_codes(folder);
    bool has_names = true;
    for (const QString& code : std::as_const(language_codes_)) {
        QString name;
        has_names = has_names && trap_errors(prompts(), in_module("Global", "GetLangName"),
                                             [&] { name = Global::GetLangName(folder, code); });
        form_.add_language(code, name.isEmpty() ? code : name);
    }
    const Settings& settings = session_.settings();
    language_code_ = settings.text(setting::kCountryCode, "en");
    if (settings.number<std::int16_t>(setting::kCountryCodeOption, 0) != Form::kAutoLanguage) {
        // By its code: the stored index means another language once a library is added or removed.
        const auto place = static_cast<int>(language_codes_.indexOf(language_code_));
        form_.Option1->button(place < 0 ? Form::kAutoLanguage : Form::kFirstLanguage + place)
            ->setChecked(true);
        Option1_Click();
    }
}

bool frmOptions::may_choose(int port) {
    // A sequence that opens the port again would carry on with another validator.
    return port == session_.ComPort || require_free_port(session_);
}

void frmOptions::cmbPort_Click() {
    const int port = COM_ENUM::port_of_combo(*form_.cmbPort);
    if (!may_choose(port)) {
        cmbPort_DropDown();
        return;
    }
    session_.ComPort = port;
    if (!old_com_port_list) {
        check_adapter_driver();
    }
}

void frmOptions::cmbPort_DropDown() {
    if (!old_com_port_list) {
        COM_ENUM::fill_port_combo(*form_.cmbPort, session_.ComPort);
    }
}

void frmOptions::check_adapter_driver() {
    bool& fired = session_.connection_options.driver_check_fired;
    if (!fired && mKB7Info::driver_is_outdated(session_.ComPort)) {
        fired = true;
        mKB7Info::offer_driver_update(session_, mKB7Info::Installer::LeaveRunning);
    }
}

void frmOptions::bttnFindAddress_Click() {
    if (find_address() && !address_found_ && !closing()) {
        prompts().fail(GetString(Text::NoCommunicationWithSlave));
    }
}

/// False when the port did not open.
bool frmOptions::find_address() {
    cancel_requested_ = false;
    const auto show_searching = [this](bool searching) {
        form_.bttnCancelFind->setEnabled(searching);
        form_.bttnFindAddress->setEnabled(!searching);
        form_.bttnSet->setEnabled(!searching && address_found_);
    };
    show_searching(true);
    const ScopeExit finish([&] { show_searching(false); });

    const PortGuard port = open_reported(session_);
    if (!port) {
        return false;
    }
    const BusyPointer busy;
    const auto found = search_address(
        session_.commands(), [this] { return cancel_requested_ || closing(); },
        [this](int place) { form_.lv1->setCurrentItem(show_search_result(place, false)); });
    if (found) {
        for (int place = *found + 1; place < form_.lv1->topLevelItemCount(); ++place) {
            show_search_result(place, false);
        }
        form_.lv1->setCurrentItem(show_search_result(*found, true));
        session_.connection_options.found_address = kSearchedAddresses.at(*found);
        address_found_ = true;
    }
    return true;
}

QTreeWidgetItem* frmOptions::show_search_result(int place, bool found) {
    QTreeWidgetItem* line = form_.lv1->topLevelItem(place);
    line->setText(Form::kStatusColumn,
                  GetString(found ? Text::AddressFound : Text::AddressNotFound));
    line->setForeground(Form::kStatusColumn, legible(found ? kFoundColour : kNotFoundColour));
    return line;
}

void frmOptions::bttnSet_Click() {
    // A download or a poll would carry on with another validator.
    if (!require_free_port(session_)) {
        return;
    }
    const std::uint8_t address = session_.connection_options.found_address;
    session_.commands().set_address(address);
    show_address();
    prompts().tell(numbered(Text::ProgramAddressNowSet, address));
}

void frmOptions::show_address() {
    form_.lbladdress->setText(GetString(Text::CurrentProgramAddress) + ": " +
                              QString::number(session_.commands().get_address()));
}

void frmOptions::Option1_Click() {
    const int option = form_.Option1->checkedId();
    language_code_ = language_codes_.value(option - Form::kFirstLanguage);
    session_.settings().set_number(setting::kCountryCodeOption, option);
    session_.settings().set_text(setting::kCountryCode, language_code_);
}

void frmOptions::bttnOK_Click() {
    const auto key =
        form_.txtTargetKey->key({GetString(Text::EnterValidGxpKey), Icon::Exclamation});
    if (!key) {
        return;
    }
    const int port = COM_ENUM::port_of_combo(*form_.cmbPort);
    if (!may_choose(port)) {
        return;
    }
    // The boxes never show the stored key, so a zero in any of them means "leave it".
    if (std::find(key->begin(), key->end(), 0) == key->end()) {
        FixedKey::from_bytes(*key).save(session_.secrets());
    }
    session_.ComPort = port;
    session_.UsbPortMode = COM_ENUM::is_adapter_text(form_.cmbPort->currentText());

    Settings& settings = session_.settings();
    settings.set_text(setting::kCountryCode, language_code_);
    settings.set_number(setting::kPort, port);
    settings.set_flag(setting::kUsb, session_.UsbPortMode);
    // An untouched box may be empty only because the keyring was locked when the window opened.
    if (form_.txtCode->isModified()) {
        session_.secrets().set_text(secret::kCcTalkCode, form_.txtCode->text());
    }
    accepted_ = true;
    unload();
}

void frmOptions::optCom_Click() {
    form_.cmbPort->setEnabled(true);
    form_.cmbPort->show();
    form_.lblUSB->clear();
    session_.UsbPortMode = false;
}

void frmOptions::optUSB_Click() {
    if (session_.UsbPortMode) {
        return;
    }
    if (old_com_port_list) {
        choose_registered_adapter();
    } else {
        choose_listed_adapter();
        check_adapter_driver();
    }
}

void frmOptions::choose_registered_adapter() {
    const auto ports =
        AdapterPorts::find(prompts(), Text::NoKb7PortsInstalled, Text::NoActiveUsbPorts);
    if (!ports) {
        form_.optCom->setChecked(true);
        optCom_Click();
        return;
    }
    const auto& lines = ports->lines;
    const int index = lines.size() > 1 ? ask_for_adapter()
                      : lines.empty()  ? 0
                                       : lines.front().index;
    if (index < 0 || index >= ports->port_names.size()) {
        return;
    }
    session_.ComPort = COM_ENUM::port_of_text(ports->port_names[index]);
    // OK takes the port from the list, hidden or not.
    COM_ENUM::fill_port_combo(*form_.cmbPort, session_.ComPort);
    const auto chosen = std::find_if(lines.begin(), lines.end(),
                                     [&](const AdapterLine& line) { return line.index == index; });
    use_adapter(lines.size() > 1 && chosen != lines.end() ? chosen->text
                                                          : form_.cmbPort->currentText());
}

void frmOptions::choose_listed_adapter() {
    const std::vector<AdapterLine> lines = step_through_ports();
    if (lines.empty()) {
        return;
    }
    SetUSBNum(lines.back().index);
    const int index = lines.size() > 1 ? ask_for_adapter() : lines.back().index;
    if (index >= 0) {
        form_.cmbPort->setCurrentIndex(index);
        session_.ComPort = COM_ENUM::port_of_combo(*form_.cmbPort);
        use_adapter(form_.cmbPort->currentText());
    }
}

std::vector<AdapterLine> frmOptions::step_through_ports() {
    std::vector<AdapterLine> lines;
    for (int index = 0; index < form_.cmbPort->count(); ++index) {
        form_.cmbPort->setCurrentIndex(index);
        cmbPort_Click();
        if (COM_ENUM::is_adapter_text(form_.cmbPort->itemText(index))) {
            lines.push_back({form_.cmbPort->itemText(index), index});
        }
    }
    return lines;
}

int frmOptions::ask_for_adapter() {
    prompts().inform(GetString(Text::SeveralUsbPorts));
    frmUSB(session_, workspace(), *this).run_modal();
    return session_.connection_options.adapter_choice;
}

void frmOptions::use_adapter(const QString& description) {
    form_.lblUSB->setText(description);
    form_.cmbPort->hide();
    session_.settings().set_text(setting::kUsbPort, description);
    session_.UsbPortMode = true;
}

}  // namespace tessmark
