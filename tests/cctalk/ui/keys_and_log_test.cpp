/*
 * Drives the ccTalk window against a simulated bill validator to check how its keys are changed
 * and how the bus traffic is logged. The key tests start from a device whose keys differ from the
 * stored one, change them in the window, and compare the device with the text boxes; a credited
 * note then shows that both ends still understand each other. Faults placed on single commands
 * decide which step of a change fails. The log tests answer the file prompts with queued paths and
 * read the file back. Settings are written before the window opens, because they take effect at
 * that point.
 */
#include <QCheckBox>

#include "cctalk_test.h"
#include "support/languages.h"
#include "support/small_disk.h"

namespace tessmark::test {
namespace {

using Digits = bnv::KeyDigits;

class CcTalkKeys : public CcTalkWindow {
protected:
    // The first byte is below 0x10 and the second is zero, so the tests also cover values shorter
    // than two digits: 0x0A is shown as A. The last byte, 0xF7, is what a rejected entry has to
    // bring back.
    static inline const Bytes kDesKey{0x0A, 0, 0x22, 0x33, 0x44, 0x55, 0x66, 0xF7};

    /// The device has keys that the program does not know.
    CcTalkKeys() {
        // With trusted mode on, opening the window fetches the keys from the device. The stored
        // code is 123456, so 098765 in the box can only have come from there.
        validator([](Validator& bills) {
            bills.des = bills.trusted = true;
            bills.bnv_key = bills.stored_bnv_key = {0, 9, 8, 7, 6, 5};
            bills.des_key = kDesKey;
        });
        // Logging is switched on before the window opens, so that the exchanges of the opening are
        // in the file too.
        settings().set_text(setting::kCctLogEnable, GetString(Text::LogEnable));
        settings().set_text(setting::kCctLogFile, sandbox.file("bus.log"));
        open();
        EXPECT_THAT(prompts.said(), ElementsAre(GetString(Text::TrustedModeKeysRetrieved)));
        // Dropped here, so that a test that compares everything said sees its own messages alone.
        prompts.messages.clear();
    }

    // Reads the eight boxes as hexadecimal, index 0 first. A box that shows A gives 0x0A, so the
    // result can be compared directly with the device's key.
    Bytes shown_des_key() {
        Bytes key;
        for (int index = 0; index < 8; ++index) {
            key.push_back(text_of(tool, QString("txtDESKey(%1)").arg(index)).toUInt(nullptr, 16));
        }
        return key;
    }

    // The result is a copy: one taken before a change keeps the old keys for a later comparison.
    Validator keys() {
        return validator([](Validator& bills) { return bills; });
    }

    // Polling must be running, because the credit reaches the totals through the polled events. A
    // note of channel 1 adds 5 to GB and nothing to the others.
    void expect_credit() {
        insert(1);
        EXPECT_TRUE(totals_become({"GB|5", "EU|0", "KW|0"}));
    }
};

TEST_F(CcTalkKeys, BothAreChangedWhilePollingGoesOnAndNeitherIsLogged) {
    EXPECT_EQ(text_of(tool, "txtBNVKey"), "098765");
    EXPECT_EQ(text_of(tool, "txtDESKey(0)"), "A");
    EXPECT_EQ(shown_des_key(), kDesKey);
    EXPECT_FALSE(find(tool, "bttnBNVUpdate")->isEnabled());
    run();
    screenshot(tool, "cctalk-trusted");

    // Four digits are accepted and filled up with zeros at the end: 4179 becomes 4 1 7 9 0 0.
    type(tool, "txtBNVKey", "4179");
    click(tool, "bttnBNVUpdate");
    click(tool, "bttnNewDESKey");
    click(tool, "bttnDESUpdate");
    polls();
    EXPECT_EQ(keys().stored_bnv_key, (Digits{4, 1, 7, 9, 0, 0}));
    EXPECT_NE(keys().des_key, kDesKey);
    EXPECT_EQ(keys().des_key, shown_des_key());

    // This change starts from keys that were themselves just changed, so the credit fails to
    // appear if the program still holds an older one.
    click(tool, "bttnNewBNVKey");
    click(tool, "bttnBNVUpdate");
    expect_credit();
    EXPECT_NE(keys().stored_bnv_key, (Digits{4, 1, 7, 9, 0, 0}));
    EXPECT_THAT(prompts.said(), ElementsAre());

    // Packets that carry keys keep their addresses, length and header, and what follows is
    // starred. The length gives the number of stars: 17 data bytes and the closing check byte make
    // 18, 3 make 4, and 16 make 17. In the commands the third byte is starred as well.
    const QString log = read_text(sandbox.file("bus.log"));
    for (const QString& masked :
         {"reply: 1 17 40 0 " + QString("** ").repeated(18), QString("40 3 ** 137 ** ** ** ** "),
          QString("40 3 ** 136 ** ** ** ** "), "40 16 ** 110 " + QString("** ").repeated(17)}) {
        EXPECT_TRUE(log.contains(masked)) << masked.toStdString();
    }
}

TEST_F(CcTalkKeys, ARefusalChangesNoKey) {
    for (const std::uint8_t header : {137, 110}) {
        device().add_fault({.kind = FaultKind::Refusal, .command = {header}});
    }
    click(tool, "bttnNewBNVKey");
    click(tool, "bttnBNVUpdate");
    click(tool, "bttnNewDESKey");
    click(tool, "bttnDESUpdate");
    EXPECT_EQ(prompts.said(), QStringList(2, GetString(Text::SwitchKeyCommandFailed)));
    // 136 stores the key that 137 has switched to. After a refused switch there is nothing to
    // store, so it must not be sent.
    EXPECT_EQ(device().count({136}), 0);
    // The boxes held newly made keys before the refusal, and have to return to those that the
    // device still uses. The credit below shows that the link works with them.
    EXPECT_EQ(text_of(tool, "txtBNVKey"), "098765");
    EXPECT_EQ(shown_des_key(), kDesKey);
    run();
    expect_credit();
}

TEST_F(CcTalkKeys, AKeyThatWasSwitchedButNotStoredStaysInUse) {
    // Only the storing step, 136, fails here. The switch has gone through, so the device already
    // works with the new key and the program must keep it. The two passes use different keys, as
    // otherwise the second would change nothing.
    for (const auto& [kind, said] : {std::pair{FaultKind::Silence, Text::BnvKeyStoreUnconfirmed},
                                     {FaultKind::Refusal, Text::BnvKeyStoreRefused}}) {
        device().add_fault({.kind = kind, .command = {136}});
        const QString key = kind == FaultKind::Silence ? "222333" : "444555";
        type(tool, "txtBNVKey", key);
        click(tool, "bttnBNVUpdate");
        EXPECT_THAT(prompts.said(), ElementsAre(GetString(said)));
        EXPECT_EQ(text_of(tool, "txtBNVKey"), key);
        run();
        expect_credit();
        stop();
        // Without this the silence of the first pass would still lie on 136 when the refusal is
        // due, and its message would be counted again.
        device().clear_faults();
        prompts.messages.clear();
    }
}

// One way for a key change to be disturbed, and the state that must follow. No `message` means
// that the user is told nothing. `device_switches` tells whether the device ends with the new key,
// and `host_agrees` whether the program ends with the device's key; either can hold without the
// other.
struct LostAck {
    std::vector<sim::Fault> faults;
    bool des = false;
    std::optional<Text> message;
    bool device_switches = true;
    bool host_agrees = true;
};

class CcTalkLostAck : public CcTalkKeys, public testing::WithParamInterface<LostAck> {};

// After a lost or damaged reply the device has acted and only its answer is missing; after silence
// it has not acted. So the new key is found in the first two situations and the old one in the
// third. The last case also silences 254, the simple poll, so neither key gets an answer although
// the device has switched. Losing the answer to 136 once goes unmentioned, while losing it
// throughout leaves the storing unconfirmed.
INSTANTIATE_TEST_SUITE_P(
    Keys, CcTalkLostAck,
    testing::Values(
        LostAck{{{.kind = FaultKind::LostReply, .command = {137}}}, false, Text::CctalkKeyFoundNew},
        LostAck{{{.kind = FaultKind::LostReply, .command = {136}, .times = 1}}, false, {}},
        LostAck{{{.kind = FaultKind::LostReply, .command = {136}}},
                false,
                Text::BnvKeyStoreUnconfirmed},
        LostAck{{{.kind = FaultKind::BadCrc, .command = {110}}}, true, Text::CctalkKeyFoundNew},
        LostAck{
            {{.kind = FaultKind::Silence, .command = {110}}}, true, Text::CctalkKeyFoundOld, false},
        LostAck{{{.kind = FaultKind::LostReply, .command = {137}},
                 {.kind = FaultKind::Silence, .command = {254}}},
                false,
                Text::CctalkKeyFoundNeither,
                true,
                false}));

TEST_P(CcTalkLostAck, TheHostGoesOnWithTheKeyThatTheDeviceAnswersTo) {
    const Validator before = keys();
    for (const sim::Fault& fault : GetParam().faults) {
        device().add_fault(fault);
    }
    if (GetParam().des) {
        click(tool, "bttnNewDESKey");
        click(tool, "bttnDESUpdate");
    } else {
        type(tool, "txtBNVKey", "222333");
        click(tool, "bttnBNVUpdate");
    }
    const auto message = GetParam().message;
    EXPECT_EQ(prompts.said(), message ? QStringList{GetString(*message)} : QStringList());
    device().clear_faults();

    const Validator after = keys();
    if (GetParam().des) {
        EXPECT_EQ(after.des_key != before.des_key, GetParam().device_switches);
        EXPECT_EQ(shown_des_key() == after.des_key, GetParam().host_agrees);
    } else {
        const Digits typed{2, 2, 2, 3, 3, 3};
        EXPECT_EQ(after.bnv_key, GetParam().device_switches ? typed : before.bnv_key);
        // The device takes the typed key in each of the BNV cases, so a box that still shows it
        // means agreement.
        EXPECT_EQ(text_of(tool, "txtBNVKey") == "222333", GetParam().host_agrees);
        // Even when the answer to 137 was lost, finding the new key has to lead on to storing it.
        // Where neither key is found, the stored one is not examined.
        if (GetParam().host_agrees) {
            EXPECT_EQ(after.stored_bnv_key, typed);
        }
    }
    if (GetParam().host_agrees) {
        run();
        expect_credit();
    }
}

TEST_F(CcTalkKeys, TypingIsChecked) {
    // Each of these brings the message once and puts the old key back. A lone 0 is refused,
    // although a short number such as 4179 is accepted elsewhere.
    for (const char* text : {"", "0", "x"}) {
        type(tool, "txtBNVKey", text);
        EXPECT_EQ(text_of(tool, "txtBNVKey"), "098765");
    }
    EXPECT_EQ(prompts.said(), QStringList(3, GetString(Text::EnterSixDigits)));

    type(tool, "txtDESKey(7)", "G");
    EXPECT_TRUE(prompts.has_said(Text::EnterHexadecimalValue));
    EXPECT_EQ(text_of(tool, "txtDESKey(7)"), "F7");
    // Two valid digits complete a box, and the focus moves from index 7 to index 6.
    type(tool, "txtDESKey(7)", "ab");
    EXPECT_EQ(tool->focusWidget(), find(tool, "txtDESKey(6)"));
    // Only the first two digits are kept, so c123 becomes 0xC1 in byte 0 of the key.
    type(tool, "txtDESKey(0)", "c123");
    click(tool, "bttnDESUpdate");
    EXPECT_EQ(text_of(tool, "txtDESKey(7)"), "AB");
    EXPECT_EQ(keys().des_key, (Bytes{0xC1, 0, 0x22, 0x33, 0x44, 0x55, 0x66, 0xAB}));
}

using CcTalkLog = CcTalkWindow;

TEST_F(CcTalkLog, SurvivesASilentSpellAndItsSettingsAreKept) {
    const QString path = sandbox.file("chosen.log");
    open();
    EXPECT_FALSE(shows("bttnLog"));
    click(tool, "sb1(1)");
    EXPECT_EQ(text_of(tool, "sb1(2)"), sandbox.program_file("ccTalk.log"));
    prompts.paths = {path};
    click(tool, "bttnLog");
    run();
    // The credit shows that polling recovers, and the count of timeouts below that each silent
    // answer is logged once.
    device().add_fault({.kind = FaultKind::Silence, .times = 2});
    insert(1);
    EXPECT_TRUE(totals_become({"GB|5", "EU|0", "KW|0"}));
    stop();
    close();

    const QString log = read_text(path).remove('\r');
    // The traffic is the protocol's English in every language, the devices' names included.
    const QString validator = "Bill Validator";
    const auto silence =
        log.indexOf(validator + " reply:  No reply from " + validator + ", Timeout!");
    EXPECT_EQ(log.count("Timeout!"), 2);
    EXPECT_GT(log.indexOf("Host command: Route bill to " + validator + ". Data: 40 1 "), silence);
    // The file starts with a nearly empty line and a time of twelve characters, such as
    // 12:34:56.789, before the first command and its reply.
    EXPECT_THAT(log.toStdString(),
                testing::ContainsRegex("^ \n\n[0-9:.]{12}\nHost command: Read buffered bill events "
                                       "[^\n]*\n" +
                                       validator.toStdString() + " reply: 1 11 "));

    exit();
    start();
    open();
    EXPECT_EQ(text_of(tool, "sb1(1)"), GetString(Text::LogEnable));
    EXPECT_EQ(text_of(tool, "sb1(2)"), path);
    set_checked(tool, "chkLog", false);
    const QString before = read_text(path);
    // The log was already on as the window reopened, so the polls sent on opening are in it. With
    // the box cleared, running must leave the file unchanged.
    EXPECT_TRUE(before.contains("Simple poll to Payout"));
    run();
    EXPECT_EQ(read_text(path), before);
}

TEST_F(CcTalkLog, TheStoredSwitchIsRecognisedInEveryLanguage) {
    settings().set_text(setting::kCctLogFile, sandbox.file("bus.log"));
    const QStringList wordings =
        Global::GetStringInEveryLanguage(session().program_folder(), Text::LogEnable);
    EXPECT_EQ(wordings.size(), 5);
    // The setting holds the wording itself, which depends on the language it was saved in. Each
    // has to be recognised and shown in the current language, and the window is reopened each time
    // to read it afresh.
    for (const QString& wording : wordings) {
        settings().set_text(setting::kCctLogEnable, wording);
        open();
        EXPECT_EQ(text_of(tool, "sb1(1)"), GetString(Text::LogEnable)) << wording.toStdString();
        close();
    }
}

TEST_F(CcTalkLog, AMissingFolderOrAnUnusableFileIsReplaced) {
    settings().set_text(setting::kCctLogEnable, GetString(Text::LogEnable));
    settings().set_text(setting::kCctLogFile, sandbox.file("gone/bus.log"));
    open();
    EXPECT_EQ(text_of(tool, "sb1(1)"), GetString(Text::LogDisable));
    EXPECT_TRUE(find<QCheckBox>(tool, "chkLog")->isChecked());

    // The same path is used in two ways. Here it is taken as a folder and ccTalk.log is placed in
    // it; with bttnLog below it is taken as the file itself, which a folder cannot be, so logging
    // goes off.
    prompts.paths = {sandbox.places().documents};
    click(tool, "sb1(1)");
    EXPECT_EQ(text_of(tool, "sb1(2)"), sandbox.file("ccTalk.log"));

    prompts.paths = {sandbox.places().documents};
    click(tool, "bttnLog");
    EXPECT_TRUE(prompts.has_said(Text::InvalidLogFileLocation));
    EXPECT_FALSE(find<QCheckBox>(tool, "chkLog")->isChecked());

    prompts.paths = {sandbox.file("good.log")};
    set_checked(tool, "chkLog", true);
    EXPECT_EQ(text_of(tool, "sb1(2)"), sandbox.file("good.log"));
}

/// Runs the program in Russian, whatever language the other tests run in.
struct InRussian {
    InRussian() { qputenv("TESSMARK_TEST_LANGUAGE", "ru"); }
};

// The order of the bases matters: InRussian is constructed first, so the language is set before
// the constructor of CcTalkWindow starts the program.
class CcTalkInRussian : InRussian, public CcTalkWindow {};

TEST_F(CcTalkInRussian, TheTrafficIsEnglishAndAFailedLogWriteIsRussian) {
    const SmallDisk disk(sandbox.file("disk"));
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting needs root";
    }
    const QString path = disk.fill_after_log("bus.log");
    settings().set_text(setting::kCctLogEnable, GetString(Text::LogEnable));
    settings().set_text(setting::kCctLogFile, path);
    open();
    run();

    for (const QString box : {"txtCmd(0)", "txtCmd(1)"}) {
        const QString line = text_of(tool, box);
        EXPECT_TRUE(line.contains("Bill Validator") && is_latin_throughout(line))
            << line.toStdString();
    }
    ASSERT_TRUE(prompts.has_said(Text::ErrorWritingToFile));
    EXPECT_TRUE(prompts.has_said(GetString(Text::ErrorFileAccess) + ": " + path + ": " +
                                 GetString(Text::DiskIsFull)));
    // No message may contain English words, although the traffic boxes checked above must stay
    // English.
    for (const QString& said : prompts.said()) {
        EXPECT_THAT(english_words(said), testing::IsEmpty()) << said.toStdString();
    }
}

}  // namespace
}  // namespace tessmark::test
