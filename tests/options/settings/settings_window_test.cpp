/*
 * Drives the settings window against a simulated device, from its read to the bytes that Apply
 * leaves behind. A test starts a model, edits widgets, and compares the option image, interface
 * block, EEPROM or dataset table with what it expects. Several tests then open the window again,
 * so that the values shown come from the device and not from the closed window. A successful
 * apply() closes the window, so open() has to come before the editor is used again. Refused input
 * is checked through the prompts that it raises.
 */
#include <QLineEdit>
#include <QTest>

#include "settings_fixture.h"
#include "simulator/layouts.h"

namespace tessmark::test {
namespace {

using sim::Model;
using testing::Contains;
using testing::ElementsAre;

TEST_F(SettingsWindow, AZT30KeepsItsNewInterfaceOptionsAndChannels) {
    open_for({.model = Model::ZT30});
    EXPECT_FALSE(can_apply());
    EXPECT_FALSE(is_enabled("mnuModifyZTDataset"));
    EXPECT_EQ(editor->windowTitle(),
              GetString(Text::CaptionForModel).arg(GetString(Text::ZtTargetSettings), "ZT30"));
    EXPECT_THAT(rows_of(editor, "lvDetails"),
                ElementsAre(GetString(Text::FirmwareVersion) + "|ZT0030 4.08 1507 000 ",
                            GetString(Text::DatasetVersion) + "|GBP01201",
                            GetString(Text::TargetSerialNumber) + "|4210773", interface("GXP")));

    check_interface("CCT");
    for (const char* box : {"chkcctPlain0", "chkCctBit0", "chkDESActive", "chkEscrowTimeout",
                            "chkStrim", "chkZT30Reverse", "chkCardInhibit9", "chkcctUserKey"}) {
        click(editor, box);
    }
    type(editor, "txteePulse0", "70");
    type(editor, "txtPulseLowPar", "300");
    type(editor, "txtCCTAddress", "41");
    type(editor, "txtcctUserKey", "908172");
    // The number in the menu name counts from zero: entry 8 moves row 2, worth 20, to the ninth
    // place, which opens again as channel 9. Entry 16 moves nothing: row 1 keeps its place and
    // comes back marked, with security 4 where its neighbours have 2.
    use_menu(editor, 2, "mnuZtChannel8");
    use_menu(editor, 1, "mnuZtChannel16");
    use_menu(editor, 0, "mnuZTChangeDenom");
    enter(editor, "txtSetDenom", "7");
    use_menu(editor, 0, "mnuZTChangePulses");
    enter(editor, "txtSetPulse", "300");
    use_menu(editor, 0, "mnuZTChangeCountry");
    // The blanks and the lower case are part of the test: the channels come back as "CHF 7", "CHF
    // 10" and "CHF 20", so one entry changes the country of them all.
    enter(editor, "txtSetCountry", " chf ");
    click_cell(editor, "lvMDB", 0, 1);
    enter(editor, "txtMDB", "840");
    screenshot(editor, "zt30");
    apply();

    // The dataset menu is off while this window is open and has to come back once Apply has closed
    // it.
    EXPECT_TRUE(is_enabled("mnuModifyZTDataset"));
    EXPECT_EQ(ByteView(block()).text(9, 3), "CCT");
    EXPECT_THAT(sim::copy_of(sim::cut(block(), 12, 15)),
                ElementsAre(50, 70, 1, 0, 2, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1));
    EXPECT_THAT(eeprom(24, 13, 8), ElementsAre(9, 0, 8, 1, 7, 2, 0, 41));
    // The pulse length of 300 is stored low byte first: 0x2C + 0x01 * 256 = 44 + 256.
    EXPECT_THAT(eeprom(24, 50, 5), ElementsAre(0x2C, 0x01, 1, 0, 0x20));
    const sim::DatasetFacts dataset = device().state().dataset();
    EXPECT_THAT(dataset.values, ElementsAre(7, 10, 0, 0, 0, 0, 0, 0, 20));
    // The third channel lost its value to the ninth, but its security of 2 stays behind; only the
    // value tells that the channel is unused.
    EXPECT_THAT(dataset.security, ElementsAre(2, 4, 2, 0, 0, 0, 0, 0, 2));

    open();
    EXPECT_THAT(channel_nodes(editor),
                ElementsAre(channel_node(zt::kDeviceEditor, 1, "CHF 7", 300),
                            channel_node(zt::kDeviceEditor, 2, "CHF 10", 10, true),
                            channel_node(zt::kDeviceEditor, 9, "CHF 20", 20)));
    EXPECT_THAT(rows_of(editor, "lvDetails"), Contains(interface("CCT")));
    EXPECT_THAT(rows_of(editor, "lvCct"), Contains("9|GB0020A|20.00"));
    // The code typed as 840 comes back padded to four digits.
    EXPECT_THAT(rows_of(editor, "lvMDB"), Contains(GetString(Text::TargetCountryCode) + "|0840"));
    for (const char* box : {"chkcctPlain0", "chkCctBit0", "chkDESActive", "chkStrim"}) {
        EXPECT_TRUE(is_checked(editor, box)) << box;
    }
    EXPECT_EQ(text_of(editor, "txtcctUserKey"), "908172");
    // A key box holds its digits but displays something else in their place. The check for empty
    // text comes first because an empty box would have nothing to hide.
    for (const char* key : {"txtcctDefaultKey", "txtcctUserKey"}) {
        const auto* box = find<QLineEdit>(editor, key);
        EXPECT_FALSE(box->text().isEmpty()) << key;
        EXPECT_NE(box->displayText(), box->text()) << key;
    }
}

TEST_F(SettingsWindow, TheInterfaceListNeverGrowsTooNarrowForItsNames) {
    open_for({.model = Model::ZT30});
    auto* list = find<QTreeWidget>(editor, "lvIFList");
    // The frame takes its width on both sides: a minimum width of 100 with a frame of 1 would
    // leave 98 for a name.
    const int room = list->minimumWidth() - 2 * list->frameWidth();
    // An empty list would skip the loop and pass without checking a name.
    ASSERT_GT(list->topLevelItemCount(), 0);
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        EXPECT_GE(room, list->sizeHintForIndex(list->indexFromItem(item)).width())
            << item->text(0).toStdString();
    }
}

// One device to run the suite on. Neither field is enough alone: ZT30 appears with codes 11 and
// 17, and code 34 belongs to both ZR5 and ZR61.
struct Unit {
    Model model;
    std::uint8_t unit_code;
    const char* name;
};

class EveryModel : public SettingsWindow, public testing::WithParamInterface<Unit> {};

TEST_P(EveryModel, ReadsAndAppliesWithoutTouchingTheTable) {
    open_for({.model = GetParam().model, .unit_code = GetParam().unit_code, .address = 80});
    // The first part of the caption is filled with nothing, so only the ending with the model name
    // is compared.
    EXPECT_TRUE(
        editor->windowTitle().endsWith(GetString(Text::CaptionForModel).arg("", GetParam().name)));
    const auto table = [&] {
        return device().state().memory.read(sim::layout::table_memory::kDataset, 0x4000);
    };
    const Bytes table_before = table();
    // Taken before the edit, as the image to expect after it. From byte 5 on, byte 34 is the only
    // one that may differ, and it must then be 20; the first five bytes are left out of the
    // comparison.
    Bytes expected = image();
    expected[34] = 20;

    click(editor, "chkStrim");
    apply();
    EXPECT_EQ(table(), table_before);
    EXPECT_EQ(sim::copy_of(sim::cut(image(), 5)), sim::copy_of(sim::cut(expected, 5)));
    EXPECT_EQ(block()[127], 0);
    EXPECT_FALSE(device().host_has_port_open());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, EveryModel,
    testing::Values(Unit{Model::ZT30, 11, "ZT30"}, Unit{Model::ZT30, 17, "ZT30"},
                    Unit{Model::ZT60, 12, "ZT60"}, Unit{Model::ZT120, 14, "ZT120"},
                    Unit{Model::ZT120, 18, "ZT120"}, Unit{Model::ZR800, 16, "ZR800"},
                    Unit{Model::ZR5, 34, "ZR5"}, Unit{Model::ZR60, 35, "ZR60"},
                    Unit{Model::ZR61, 34, "ZR61"}),
    [](const auto& unit) {
        // The parentheses matter: they build a string first, while name + '_' would move the
        // pointer. The code in the suffix keeps the names unique, as GoogleTest requires: ZT30_11
        // and ZT30_17.
        return unit.param.name + ('_' + std::to_string(unit.param.unit_code));
    });

TEST_F(SettingsWindow, AZR61WithCC5HasTwoPayoutsAndALedgerBox) {
    open_for({.model = Model::ZR61});
    EXPECT_FALSE(is_offered(editor, "frmPayOutOptions"));
    check_interface("CC1");
    EXPECT_TRUE(is_offered(editor, "cmbCCTSecurity"));
    EXPECT_FALSE(is_offered(editor, "frmCh1"));
    check_interface("CC5");
    EXPECT_EQ(text_of(editor, "txtVal1"), "200");

    type(editor, "txtAddr0", "5");
    type(editor, "txtVal0", "300");
    click(editor, "chkDESEnc0");
    click(editor, "chkBNVEnc0");
    EXPECT_FALSE(is_offered(editor, "chk16bits0"));
    // Out of range for an address, so this edit is refused with the one prompt expected below. The
    // 65535 typed next raises none, being the largest value that fits in two bytes.
    type(editor, "txtAddr1", "300");
    type(editor, "txtVal1", "65535");
    EXPECT_THAT(prompts.said(), ElementsAre(GetString(Text::Address) + ' ' +
                                            GetString(Text::OutOfRangeRangeIs) + " [1,255]"));
    click_cell(editor, "lstChannelRoute", 2);
    // A redraw of the channels must not cost the payout its edits.
    use_menu(editor, 0, "mnuZtChannel16");
    screenshot(editor, "zr61");
    apply();
    // Each payout stores its value low byte first and then its address: 0x2C, 0x01, 5 is 300 at
    // address 5. In the second payout 0xFF, 0xFF is 65535, and the 4 after it shows that the
    // refused 300 never reached the device.
    EXPECT_THAT(eeprom(23, 15, 8), ElementsAre(0xFF, 0xFC, 3, 0x2C, 0x01, 5, 0x4C, 0xFF));
    EXPECT_THAT(eeprom(23, 41, 4), ElementsAre(0xFF, 0xFF, 4, 0));

    open();
    EXPECT_TRUE(is_offered(editor, "frmCh1"));
    EXPECT_EQ(text_of(editor, "txtVal0"), "300");
    EXPECT_TRUE(is_checked(editor, "chkDESEnc0") && is_checked(editor, "chk8bits1"));
    EXPECT_EQ(find<QTreeWidget>(editor, "lstChannelRoute")->selectedItems().at(0)->text(0),
              "GB0020A");
}

TEST_F(SettingsWindow, AZR61WithSP2TakesAnIdentity) {
    open_for({.model = Model::ZR61});
    check_interface("SP2");
    click(editor, "chkcctPlain0");
    click(editor, "chkCC2Custom");
    // The hyphen is dropped and the letters are raised, which leaves "AB". That is one character
    // short, so the first press of Apply only raises a message. It is a plain click because
    // apply() expects success.
    type(editor, "txtMfrId", "a-b");
    type(editor, "txtProdCode", " P7");
    screenshot(editor, "zr61-identity");
    click(editor, "bttnUpdate");
    EXPECT_THAT(prompts.said(), ElementsAre(GetString(Text::ManufacturerIdLength)));
    EXPECT_EQ(text_of(editor, "txtMfrId"), "AB");
    type(editor, "txtMfrId", "ab1");
    apply();
    // The 14 bytes are a leading 1, the three characters of the manufacturer, and ten for the
    // product code, where "P7" is followed by eight bytes of 0xFF.
    EXPECT_EQ(ByteView(block()).text(78, 14), "\1AB1P7" + std::string(8, '\xFF'));
}

TEST_F(SettingsWindow, AZR800TakesAPinRetriesAndDes) {
    open_for({.model = Model::ZR800});
    check_interface("CC2");
    choose(editor, "cmbCCTSecurity", "DES");
    choose(editor, "cmbRetries", "2");
    // All four have five characters, but a leading zero, a sign and a decimal point are each
    // refused and the question is asked again. Only the fourth is taken, hence four requests.
    prompts.typed_texts = {"01234", "-1234", "1.234", "54321"};
    click(editor, "chkPinNumber");
    ASSERT_EQ(prompts.text_requests.size(), 4);
    EXPECT_TRUE(prompts.text_requests.front().masked);
    screenshot(editor, "zr800");
    apply();
    EXPECT_THAT(eeprom(31, 13, 1), ElementsAre(3));
    EXPECT_THAT(eeprom(31, 36, 6), ElementsAre(0, '5', '4', '3', '2', '1'));
    EXPECT_EQ(image()[443], 0x08);
    EXPECT_EQ(image()[54], 0x20);

    open();
    EXPECT_EQ(text_of(editor, "cmbCCTSecurity"), "DES");
    EXPECT_EQ(text_of(editor, "cmbRetries"), "2");
    prompts.typed_texts = {"11111"};
    click(editor, "cmdSetPin");
    click(editor, "chkPinNumber");
    apply();
    // The first byte is 0 while the PIN is in use and 0xFF once it is switched off. The '5' is
    // still that of 54321: the new 11111 is not written when the box is cleared before Apply.
    EXPECT_THAT(eeprom(31, 36, 2), ElementsAre(0xFF, '5'));
}

TEST_F(SettingsWindow, ACardBlockThatCouldNotBeReadIsLeftAsItIs) {
    start_with({.model = Model::ZR800});
    // Settings that differ from an unticked PIN box, so that writing the window's state over the
    // unread block would show in the comparison.
    set_eeprom(31, 13, {3});
    set_eeprom(31, 36, {0, '5', '4', '3', '2', '1'});
    const Bytes before = eeprom(31, 0, 64);
    // The refusal strikes once, at the read of block 31. It has to be set between the start of the
    // device and open(), which is why open_for() does not serve here.
    device().add_fault(
        {.kind = sim::FaultKind::Refusal, .command = {0x30, 0x05, 0x06, 0x01, 31}, .times = 1});
    open();
    click(editor, "chkPinNumber");  // Its question is cancelled.
    EXPECT_FALSE(is_checked(editor, "chkPinNumber"));
    apply();
    EXPECT_EQ(eeprom(31, 0, 64), before);
}

TEST_F(SettingsWindow, WhatCannotBeAppliedIsSaidBeforeTheTabsLock) {
    open_for({.model = Model::ZT60});
    // Old messages are cleared first, so that only this press can supply the text. Apply must also
    // still be enabled, or the user could not correct the entry and try again.
    const auto refused_with = [&](Text text) {
        prompts.messages.clear();
        click(editor, "bttnUpdate");
        return prompts.has_said(text) && can_apply();
    };
    type(editor, "txtGXPAddress", "79");
    type(editor, "txteePulse2", "0.4");
    press(editor, "txteePulse2", Qt::Key_Return);
    EXPECT_THAT(prompts.said(), ElementsAre(GetString(Text::AddressValueInvalid) + "\r\n" +
                                                GetString(Text::ValidatorAddressValues),
                                            "0.4 " + GetString(Text::OutOfRange1To255)));
    EXPECT_EQ(text_of(editor, "txteePulse2"), "1");

    type(editor, "txtCCTAddress", "");
    EXPECT_TRUE(refused_with(Text::CctalkAddressOutOfRange));
    // Each refused entry is put right before the next one is tried, so that every refusal has a
    // single cause.
    type(editor, "txtCCTAddress", "40");
    type(editor, "txtcctDefaultKey", "12a45");
    EXPECT_TRUE(refused_with(Text::EnterSixDigits));
    type(editor, "txtcctDefaultKey", "123456");
    use_menu(editor, 0, "mnuZTChangeCountry");
    // Typed without Enter, so the edit is still open when Apply is pressed. Two letters are not a
    // country code, and Apply has to notice that by itself.
    type(editor, "txtSetCountry", "GB");
    EXPECT_TRUE(refused_with(Text::EnterCountryCode));
    use_menu(editor, 0, "mnuZTChangeCountry");
    enter(editor, "txtSetCountry", "GBP");
    check_interface("MDB");
    EXPECT_TRUE(refused_with(Text::MdbAdapterWarning));

    // The adapter warning is a question: it stopped the press above, and an Ok lets the same
    // settings through.
    prompts.answers = {Answer::Ok};
    apply();
}

TEST_F(SettingsWindow, TheHiddenDesKeyRowTakesBytesAndDrawsNewKeys) {
    open_for({.model = Model::ZT60});
    // The key starts at byte 56 of the image, and box 7 shows its last byte, number 63.
    const QString stored = hex_text(image()[56 + 7]);
    for (const char* name : {"txtDESKey7", "txtDESKey6", "bttnNewDESKey"}) {
        EXPECT_FALSE(is_offered(editor, name));
        find(editor, name)->show();
    }
    auto* box = find<QLineEdit>(editor, "txtDESKey7");
    box->selectAll();
    // The refused letter must bring back the stored byte. The two digits then replace it, appear
    // in upper case and pass the focus on to box 6.
    QTest::keyClicks(box, "g");
    EXPECT_THAT(prompts.said(), ElementsAre(GetString(Text::EnterValidHexValue)));
    EXPECT_EQ(box->text(), stored);
    QTest::keyClicks(box, "0a");
    EXPECT_EQ(box->text(), "0A");
    EXPECT_TRUE(find(editor, "txtDESKey6")->hasFocus());
    click(editor, "bttnNewDESKey");
    EXPECT_NE(box->text(), "0A");
}

}  // namespace
}  // namespace tessmark::test
