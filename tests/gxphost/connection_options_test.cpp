#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>

#include "support/program/host_test.h"
#include "version_resource.h"

namespace tessmark::test {
namespace {

class ConnectionOptions : public HostTest {
protected:
    QWidget* open_options() {
        trigger("mnuOptions");
        return window("frmOptions");
    }

    void press_to_close(const QString& button) {
        click(window("frmOptions"), button);
        ASSERT_TRUE(closes("frmOptions"));
    }

    bool status_bar_shows(const QString& text) {
        const auto panels = main_window()->findChild<QStatusBar*>()->findChildren<QLabel*>();
        return std::any_of(panels.begin(), panels.end(),
                           [&](const QLabel* panel) { return panel->text() == text; });
    }

    /// Marks the hidden USB button, and picks a line in the adapter window.
    void choose_adapter(QWidget* options, int line, const QString& button) {
        const when asked([] { return open_window("frmUSB") != nullptr; },
                         [&] {
                             QWidget* adapters = open_window("frmUSB");
                             screenshot(adapters, "usb_ports");
                             find<QListWidget>(adapters, "List1")->setCurrentRow(line);
                             click(adapters, button);
                         });
        find<QAbstractButton>(options, "optUSB")->click();
    }
};

TEST_F(ConnectionOptions, AtTheFirstStartThePortIsChosenAndTheValidatorFound) {
    attach({.address = 80}, ":kb7");
    start();
    QWidget* options = window("frmOptions");
    EXPECT_FALSE(is_enabled("mnuOpenFirmware"));
    choose(options, "cmbPort", "COM7 (KB7)");
    EXPECT_EQ(find(options, "cmbPort")->toolTip().toStdString(), device().path());

    click(options, "bttnFindAddress");
    const QStringList rows = rows_of(options, "lv1");
    const QString not_found = '|' + GetString(Text::AddressNotFound);
    EXPECT_THAT(rows.mid(1, 3), ElementsAre("1" + not_found, "80|" + GetString(Text::AddressFound),
                                            "81" + not_found));
    EXPECT_EQ(rows.back(), "95" + not_found);
    EXPECT_EQ(device().count({0x11}), 3);
    EXPECT_EQ(commands().get_address(), 0);
    EXPECT_TRUE(port_is_closed());

    click(options, "bttnSet");
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::ProgramAddressNowSet) + " 80"));
    reveal(find(options, "cmbPort"));
    screenshot(options, "connection_options");
    press_to_close("bttnOK");
    EXPECT_TRUE(status_bar_shows("COM7"));
    EXPECT_TRUE(status_bar_shows(GetString(Text::GxpAddress) + " 80"));
    EXPECT_TRUE(is_enabled("mnuOpenFirmware"));

    main_window()->setGeometry(40, 60, 900, 620);
    exit();
    start();
    EXPECT_EQ(open_window("frmOptions"), nullptr);
    EXPECT_TRUE(status_bar_shows("COM7"));
    EXPECT_TRUE(session().UsbPortMode);
    EXPECT_EQ(main_window()->size(), QSize(900, 620));
}

TEST_F(ConnectionOptions, ASearchCanBeCancelledAndTheWindowClosedInTheMiddleOfOne) {
    start_with({.address = 95});
    commands().set_address(3);
    QWidget* options = open_options();
    {
        const when searching([this] { return device().count({0x11}) > 0; },
                             [&] { click(options, "bttnCancelFind"); });
        click(options, "bttnFindAddress");
    }
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::NoCommunicationWithSlave)));
    EXPECT_EQ(rows_of(options, "lv1").back(), "95|-");
    EXPECT_FALSE(find(options, "bttnSet")->isEnabled());

    const int sent = device().count({0x11});
    const when searching([&] { return device().count({0x11}) > sent; },
                         [&] { click(options, "bttnOK"); });
    click(options, "bttnFindAddress");
    ASSERT_TRUE(closes("frmOptions"));
    EXPECT_THAT(take_messages(), IsEmpty());
    EXPECT_TRUE(status_bar_shows(GetString(Text::GxpAddress) + " 3"));
    EXPECT_TRUE(port_is_closed());
}

TEST_F(ConnectionOptions, WithoutPortsThirtyAreOfferedAndCancelStoresNone) {
    qputenv("TESSMARK_PORTS", " ");
    start();
    QWidget* options = window("frmOptions");
    EXPECT_EQ(find<QComboBox>(options, "cmbPort")->count(), 30);
    choose(options, "cmbPort", "COM 5");
    click(options, "bttnFindAddress");
    EXPECT_TRUE(prompts.said().back().startsWith(GetString(Text::ErrorOpeningPort)));
    EXPECT_TRUE(find(options, "bttnFindAddress")->isEnabled());
    press_to_close("bttnCancel");
    EXPECT_EQ(session().ComPort, 5);
    EXPECT_EQ(settings().text(setting::kPort), "");

    options = open_options();
    EXPECT_EQ(text_of(options, "cmbPort"), "COM5 (" + GetString(Text::PortInactive) + ')');
    qputenv("TESSMARK_PORTS", "5=/dev/null:hopper");
    auto* ports = find<QComboBox>(options, "cmbPort");
    ports->showPopup();
    ports->hidePopup();
    EXPECT_EQ(ports->currentText(), "COM5 (Hopper)");
    type(options, "cmbPort", "COM12");
    press_to_close("bttnOK");
    EXPECT_EQ(settings().text(setting::kPort) + settings().text(setting::kUsb), "12False");
}

TEST_F(ConnectionOptions, OnlyAKeyWithoutZerosIsStoredAndNeverInTheSettings) {
    start_with({});
    const FixedKey old_key = FixedKey::load(secrets());
    QWidget* options = open_options();
    type(options, "txtTargetKey0", "");
    click(options, "bttnOK");
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::EnterValidGxpKey)));
    type(options, "txtTargetKey0", "11");
    type(options, "txtCode", "9081726");
    press_to_close("bttnOK");
    EXPECT_EQ(FixedKey::load(secrets()), old_key);

    options = open_options();
    EXPECT_EQ(text_of(options, "txtCode"), "908172");
    for (int box = 0; box < 8; ++box) {
        type(options, "txtTargetKey" + QString::number(box), QString::number(box + 1) + 'a');
    }
    press_to_close("bttnOK");
    EXPECT_EQ(FixedKey::load(secrets()), (FixedKey{0x1A2A3A4A, 0x5A6A7A8A}));
    const QString stored = read_text(sandbox.places().configuration + "/settings.ini");
    EXPECT_FALSE(stored.contains("FK") || stored.contains("908172"));
}

TEST_F(ConnectionOptions, TheLanguageIsStoredAtOnceAndFoundAgainByItsCode) {
    start_with({});
    QWidget* options = open_options();
    EXPECT_EQ(text_of(options, "Option1_pt"), "Portuguese");
    click(options, "Option1_pt");
    press_to_close("bttnCancel");
    EXPECT_EQ(settings().text(setting::kCountryCode) + settings().text(setting::kCountryCodeOption),
              "pt5");

    // The stored index now stands at Russian.
    QFile::remove(LanguageObject::library_file(sandbox.places().program, "de"));
    options = open_options();
    EXPECT_TRUE(find<QAbstractButton>(options, "Option1_pt")->isChecked());
    press_to_close("bttnOK");
    EXPECT_EQ(settings().text(setting::kCountryCode), "pt");

    click(open_options(), "Option1_auto");
    EXPECT_EQ(settings().text(setting::kCountryCode) + settings().text(setting::kCountryCodeOption),
              "0");
}

TEST_F(ConnectionOptions, WhatCouldNotBeReadAtTheOpeningIsNotOverwrittenByOk) {
    start_with({});
    expects_error_trap = true;
    QFile::remove(sandbox.program_file("ISO-639-2_utf-8.txt"));
    QWidget* options = open_options();
    EXPECT_EQ(prompts.said().filter("GetLangName of Module Global").size(), 1);
    click(options, "Option1_de");
    // As a keyring that is unlocked only now would have it.
    secrets().set_text(secret::kCcTalkCode, "246802");
    press_to_close("bttnOK");
    EXPECT_EQ(secrets().text(secret::kCcTalkCode), "246802");
    EXPECT_EQ(settings().text(setting::kCountryCode), "de");
}

TEST_F(ConnectionOptions, ThePortIsNotChangedUnderAnActivity) {
    start_with({});
    qputenv("TESSMARK_PORTS", qgetenv("TESSMARK_PORTS") + ",8=/dev/null");
    QWidget* options = open_options();
    const PortLease lease = session().port_gate().try_acquire();
    choose(options, "cmbPort", "COM8");
    EXPECT_EQ(text_of(options, "cmbPort"), "COM7");
    type(options, "cmbPort", "COM8");
    click(options, "bttnOK");
    EXPECT_EQ(session().ComPort, kPort);
    EXPECT_EQ(prompts.said(), QStringList(2, GetString(Text::PortInUseByAnotherActivity)));
}

TEST_F(ConnectionOptions, AnOldDriverIsMentionedOnceAndItsInstallerRun) {
    QDir().mkpath(sandbox.file("system32/drivers"));
    sandbox.write("system32/drivers/ftser2k.sys", driver_file("1.10"));
    qputenv("SystemRoot", sandbox.places().documents.toLocal8Bit());
    const QString installer = sandbox.program_file("KB7 Driver/DpInst.exe");
    QDir().mkpath(Global::FolderOfPath(installer));
    write_file_atomically(installer, bytes_of("#!/bin/sh\ntouch \"$0.ran\"\n"));
    QFile::setPermissions(installer, QFile::ReadOwner | QFile::ExeOwner);

    attach({}, ":kb7");
    start();
    choose(window("frmOptions"), "cmbPort", "COM7");
    press_to_close("bttnOK");
    choose(open_options(), "cmbPort", "COM7");
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::ConfirmInstallKb7Drivers),
                                             GetString(Text::Kb7DriversDeclined)));
    exit();
    prompts.answers = {Answer::Yes};
    start();
    EXPECT_TRUE(Global::FileExists(installer + ".ran"));
}

TEST_F(ConnectionOptions, OneOfSeveralListedAdaptersIsChosen) {
    qputenv("TESSMARK_PORTS", "1=/a,5=/b:kb7,6=/c:zt,9=/d");
    start();
    QWidget* options = window("frmOptions");
    choose_adapter(options, 0, "bttnCancel");
    EXPECT_FALSE(session().UsbPortMode);
    choose_adapter(options, 0, "bttnOK");
    EXPECT_EQ(session().ComPort, 5);
    EXPECT_TRUE(session().UsbPortMode);
    EXPECT_EQ(settings().text(setting::kUsbPort), "COM5 (KB7)");
}

TEST_F(ConnectionOptions, AdaptersPluggedIntoASystemWithoutPortsAreFound) {
    qputenv("TESSMARK_PORTS", " ");
    start();
    QWidget* options = window("frmOptions");
    find<QAbstractButton>(options, "optUSB")->click();
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::NoKb7PortsInstalled)));
    EXPECT_TRUE(find<QAbstractButton>(options, "optCom")->isChecked());

    qputenv("TESSMARK_PORTS", "5=/a:kb7,12=/b:kb7");
    choose_adapter(options, 1, "bttnOK");
    EXPECT_EQ(text_of(options, "lblUSB"), "KB7 USB adapter (COM12)");
    press_to_close("bttnOK");
    EXPECT_EQ(settings().text(setting::kPort), "12");
}

}  // namespace
}  // namespace tessmark::test
