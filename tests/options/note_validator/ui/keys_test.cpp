#include "editor_test.h"

namespace tessmark::test {
namespace {

struct KeyPlace {
    Model model;
    int block;
    int offset;
    std::uint8_t write_code;
};

class ZrKeys : public ZrEditorTest, public testing::WithParamInterface<KeyPlace> {
protected:
    /// From the key to the address.
    Bytes key_area() {
        const sim::State state = device().state();
        return sim::copy_of(sim::cut(state.eeprom[GetParam().block], GetParam().offset, 14));
    }
};

TEST_P(ZrKeys, AddressAndKeyAreSetAndTheUserKeyIsReset) {
    const auto [model, block, offset, write_code] = GetParam();
    connect_to(model, "CCT");
    set_eeprom(block, offset + 6, {9, 9, 9, 9, 9, 9, 0});
    open_editor();
    screenshot(editor, is_older() ? "options-keys-zr4" : "options-keys-zr5");
    EXPECT_EQ(text_of(editor, "txtKey"), "907381");
    EXPECT_EQ(text_of(editor, "txtcctAddress"), "40");
    EXPECT_EQ(text_of(editor, "lblUserCode"), GetString(Text::UserCodeSet));
    EXPECT_EQ(shows("bttnSetDESKey"), is_older());

    type(editor, "txtcctAddress", "255");
    click(editor, "bttncctAddress");
    type(editor, "txtKey", "12345");
    click(editor, "bttnSetccTalkKey");
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::InvalidAddressSet),
                                             GetString(Text::CctalkKeyNeedsSixDigits)));
    click(editor, "bttnReset");
    EXPECT_EQ(device().count({0x30, 0x05, 0x06, write_code}), 0);

    type(editor, "txtcctAddress", "12.5");
    confirm_click("bttncctAddress");
    type(editor, "txtKey", "012345");
    confirm_click("bttnSetccTalkKey");
    EXPECT_THAT(key_area(), ElementsAre(0, 1, 2, 3, 4, 5, 9, 9, 9, 9, 9, 9, 0, 12));
    confirm_click("bttnReset");
    EXPECT_TRUE(prompts.has_said(Text::CctalkKeyReset));
    EXPECT_FALSE(shows("bttnReset"));
    EXPECT_THAT(key_area(), ElementsAre(0, 1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 255, 255, 12));
    EXPECT_EQ(device().count({0x30, 0x05, 0x06, write_code}), 3);

    click(editor, "bttnCancel");
    ASSERT_TRUE(closes(kEditor));
    open_editor();
    EXPECT_EQ(text_of(editor, "txtKey") + ' ' + text_of(editor, "txtcctAddress"), "012345 12");
    EXPECT_EQ(text_of(editor, "lblUserCode"), GetString(Text::UserCodeNotSet));
}

INSTANTIATE_TEST_SUITE_P(Models, ZrKeys,
                         testing::Values(KeyPlace{Model::ZR5, 31, 0, 0x12},
                                         KeyPlace{Model::ZR4, 1, 3, 0x11}));

TEST_F(ZrEditorTest, TheDesKeyIsTypedOrDrawn) {
    connect_to(Model::ZR4, "CCT");
    open_editor();
    const auto stored = [this] {
        const sim::State state = device().state();
        return sim::copy_of(sim::cut(state.eeprom[30], 0, 9));
    };
    type(editor, "txtDESKey(7)", "a1");
    type(editor, "txtDESKey(0)", "");
    click(editor, "bttnSetDESKey");
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::EnterValidValue)));
    type(editor, "txtDESKey(0)", "5");
    confirm_click("bttnSetDESKey");
    const Bytes typed = stored();
    EXPECT_THAT(typed, ElementsAre(5, 0, 0, 0, 0, 0, 0, 0xA1, 0xFF));

    confirm_click("bttnNewRdmDESKey");
    const Bytes drawn = stored();
    EXPECT_NE(drawn, typed);
    for (int byte = 0; byte < 8; ++byte) {
        EXPECT_EQ(text_of(editor, QString("txtDESKey(%1)").arg(byte)), hex_text(drawn[byte]));
    }

    expects_error_trap = true;
    Global::DeleteFileIfExists(sandbox.program_file("WeakKeys.csv"));
    confirm_click("bttnNewRdmDESKey");
    EXPECT_EQ(device().count({0x30, 0x05, 0x06, 0x12, 30}), 2);
}

TEST_F(ZrEditorTest, ANewGxpAddressIsFollowedAndThenBarsOk) {
    connect_to(Model::ZR5);
    open_editor();
    type(editor, "txtAddress", "79");
    click(editor, "bttnSetAddress");
    EXPECT_TRUE(prompts.has_said(Text::ValidatorAddressValues));
    type(editor, "txtAddress", "80");
    for (const auto& [code, text] :
         {std::pair{0xF2, Text::UnknownCommandInValidator}, {0xF5, Text::ErrorSettingGxpAddress}}) {
        answer({0x30, 0x05, 0x36}, {static_cast<std::uint8_t>(code)});
        confirm_click("bttnSetAddress");
        EXPECT_EQ(take_messages().last(), GetString(text));
        EXPECT_EQ(session().commands().get_address(), 0);
        device().clear_faults();
    }
    confirm_click("bttnSetAddress");
    ASSERT_TRUE(closes(kEditor));
    EXPECT_EQ(device().record().commands.back().data, (Bytes{0x30, 0x05, 0x36, 0x11, 80, 0}));

    open_editor();
    EXPECT_EQ(text_of(editor, "txtAddress"), "80");
    const std::size_t sent = device().record().commands.size();
    click(editor, "bttnOK");
    EXPECT_EQ(take_messages().last(),
              GetString(Text::DownloadError) + " : " + GetString(Text::GxpAddress) + " > 0");
    EXPECT_EQ(device().record().commands.size(), sent);
}

TEST_F(ZrEditorTest, ALostAnswerToANewGxpAddressIsFollowedWhereTheValidatorIs) {
    connect_to(Model::ZR5);
    open_editor();
    type(editor, "txtAddress", "80");
    // Silent: it never moved.
    device().add_fault({.kind = FaultKind::Silence, .command = {0x30, 0x05, 0x36}});
    confirm_click("bttnSetAddress");
    EXPECT_EQ(take_messages().last(), GetString(Text::ErrorSettingGxpAddress));
    EXPECT_EQ(session().commands().get_address(), 0);
    EXPECT_EQ(device().state().address, 0);

    device().clear_faults();
    device().add_fault({.kind = FaultKind::LostReply, .command = {0x30, 0x05, 0x36}});
    confirm_click("bttnSetAddress");
    EXPECT_EQ(take_messages().last(), GetString(Text::GxpAddressFoundNew));
    EXPECT_EQ(device().state().address, 80);
    EXPECT_EQ(session().commands().get_address(), 80);
    EXPECT_TRUE(closes(kEditor));
}

TEST_F(ZrEditorTest, AfterALostAnswerAnotherUnitAtTheNewAddressIsNotTakenForThisOne) {
    connect_to(Model::ZR5);
    open_editor();
    type(editor, "txtAddress", "80");
    const QString own = QString::number(device().state().serial_number);
    const struct {
        Bytes serial_reply;  ///< What the unit at the new address answers to its serial number.
        QString said;
    } cases[] = {
        {{0xF0, 0x12, 0x34, 0x56, 0x78},
         GetString(Text::GxpAddressFoundOther).arg("305419896", own, "0")},
        {{0xF4}, GetString(Text::GxpAddressFoundUnknown).arg("0")},
    };
    for (const auto& [serial_reply, said] : cases) {
        device().command("address 0");
        device().add_fault({.kind = FaultKind::LostReply, .command = {0x30, 0x05, 0x36}});
        device().add_fault({.kind = FaultKind::Refusal, .command = {0x0C}, .reply = serial_reply});
        confirm_click("bttnSetAddress");
        EXPECT_EQ(take_messages().last(), said);
        EXPECT_EQ(session().commands().get_address(), 0);
        device().clear_faults();
    }
    EXPECT_TRUE(window(kEditor)->isVisible());
}

TEST_F(ZrEditorTest, AfterALostAnswerABlankSerialNumberAtTheNewAddressIsNoProof) {
    connect_to(Model::ZR5);
    device().command("serial 4294967295");
    open_editor();
    type(editor, "txtAddress", "80");
    // First the validator itself, whose field is as blank as when the editor read it, then another
    // unit whose field is blank in the other way.
    for (const std::optional<Bytes>& serial_reply :
         {std::optional<Bytes>(), std::optional<Bytes>({0xF0, 0x00, 0x00, 0x00, 0x00})}) {
        device().command("address 0");
        device().add_fault({.kind = FaultKind::LostReply, .command = {0x30, 0x05, 0x36}});
        if (serial_reply) {
            device().add_fault(
                {.kind = FaultKind::Refusal, .command = {0x0C}, .reply = *serial_reply});
        }
        confirm_click("bttnSetAddress");
        EXPECT_EQ(take_messages().last(), GetString(Text::GxpAddressFoundBlank).arg("0"));
        EXPECT_EQ(session().commands().get_address(), 0);
        device().clear_faults();
    }
}

class MagHeadDialog : public ZrEditorTest {
protected:
    static inline const QString kDialog = "frmSetBD";

    void open_dialog() {
        trigger("mnuMagHead");
        ASSERT_TRUE(becomes_idle());
        editor = window(kDialog);
    }
};

TEST_F(MagHeadDialog, SetsTheTypeAndReadsItBack) {
    connect_to(Model::ZR4);
    open_dialog();
    screenshot(editor, "mag-head");
    EXPECT_FALSE(is_enabled("mnuMagHead"));
    EXPECT_EQ(text_of(editor, "Combo1"), GetString(Text::HeadTypeOptical));
    choose(editor, "Combo1", GetString(Text::HeadTypeMagHead));
    click(editor, "bttnSet");
    EXPECT_THAT(take_messages(),
                ElementsAre(GetString(Text::ConfirmValidatorType) + " MAG_SENSOR"));
    EXPECT_EQ(contents()["settings 75"], 6);
    confirm_click("bttnSet");
    ASSERT_TRUE(closes(kDialog));
    EXPECT_EQ(contents()["settings 75"], 10);

    open_dialog();
    EXPECT_EQ(text_of(editor, "Combo1"), GetString(Text::HeadTypeMagHead));
}

TEST_F(MagHeadDialog, ReportsWhatCannotBeDone) {
    connect_to(Model::ZR4);
    answer({0x30, 0x05, 0x3F, 0x01}, {0xF0, 7});
    refuse({0x30, 0x05, 0x3F, 0x11});
    open_dialog();
    click(editor, "bttnSet");
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::NoBdTypeSet)));
    choose(editor, "Combo1", GetString(Text::HeadTypeNotSet));
    confirm_click("bttnSet");
    ASSERT_TRUE(closes(kDialog));
    EXPECT_EQ(take_messages().last(), GetString(Text::SetBdTypeCommandError));

    device().clear_faults();
    answer({0x30, 0x05, 0x3F}, {0xF2});
    trigger("mnuMagHead");
    EXPECT_TRUE(says(Text::NeedsZr4Firmware110) && closes(kDialog));

    attach({.model = Model::ZR60});
    trigger("mnuMagHead");
    EXPECT_TRUE(says(Text::MagHeadOnlyForZr3AndZr4) && closes(kDialog));
    EXPECT_TRUE(prompts.has_said(" ZR60 " + GetString(Text::NotSupported)));
    EXPECT_TRUE(is_enabled("mnuMagHead"));
}

}  // namespace
}  // namespace tessmark::test
