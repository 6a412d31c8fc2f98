#include "simulator/abilities/encrypted_link.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "support/program/host_test.h"

namespace tessmark::test {
namespace {

const Bytes kWriteOptionTable{0x30, 0x07, 0x72, 0x11};

class Encrypted : public HostTest {
protected:
    void SetUp() override { start_with({}); }

    GXPBNVModule& validator() { return session().encrypted_validator(); }

    template <class Result>
    auto device_link(Result (sim::EncryptedLink::*getter)() const) {
        return device().with<sim::EncryptedLink>([&](auto& link) { return (link.*getter)(); });
    }

    bool connects() {
        const PortGuard port = session().open_encrypted_port();
        return port && validator().probe_encryption() && validator().connect();
    }

    QWidget* open_options() {
        trigger("mnueGXPOptions");
        return window("frmeGXPOptions");
    }

    /// In one go, as the boxes hand the focus on.
    static void type_key(QWidget* options, const QString& key) {
        QWidget* first = find(options, "txtNew0");
        first->setFocus();
        QTest::mouseClick(first, Qt::LeftButton);
        for (const QChar digit : key) {
            QTest::keyClicks(options->focusWidget(), digit);
        }
    }
};

TEST_F(Encrypted, ConnectsAndRunsTheValidatorEncrypted) {
    ASSERT_TRUE(connects());
    EGXPValidatorRecord& record = validator().record;
    EXPECT_TRUE(record.EncryptionSupported);
    EXPECT_EQ(record.FirmwareText.toStdString(), device().state().firmware);
    EXPECT_EQ(record.DatasetText.toStdString(), device().state().dataset().code);
    EXPECT_EQ(record.SerialNumber, device().state().serial_number);
    EXPECT_THAT(record.setup.ChannelAmounts, ElementsAre(5, 10, 20));

    const PortGuard port = session().open_encrypted_port();
    ASSERT_TRUE(session().encrypted_link().negotiate_key());
    record.EncryptionOn = record.EnableFlag = true;
    record.InhibitLow = 0x05;
    record.InhibitHigh = 0x80;
    ASSERT_TRUE(validator().set_inhibits_enable());
    EXPECT_EQ(device().state().open_channels, 0x8005);
    ASSERT_TRUE(validator().poll());
    EXPECT_THAT(record.PollBytes, ElementsAre(0xF0, 0xF1));
    EXPECT_TRUE(device().record().commands.back().encrypted);
    EXPECT_THAT(take_messages(), IsEmpty());
}

TEST_F(Encrypted, EachFailureIsReportedOnce) {
    const PortGuard port = session().open_encrypted_port();
    validator().record.EncryptionOn = true;
    EXPECT_FALSE(validator().hold());
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::HostHasNoKey)));
    EXPECT_THAT(device().record().commands, IsEmpty());

    device().command("encryption none");
    EXPECT_TRUE(validator().probe_encryption());
    EXPECT_FALSE(validator().record.EncryptionSupported);
    answer({0x08}, {0xF5});
    EXPECT_FALSE(validator().reject());
    device().add_fault({.command = {0x07}});
    EXPECT_FALSE(validator().poll());
    EXPECT_THAT(take_messages(),
                ElementsAre(GetString(Text::NonOkResponseTo).arg("REJECT NOTE") + "\r\n" +
                                GetString(Text::SlaveReplyCannotProcess),
                            GetString(Text::GxpErrorTo).arg("POLL", "COMMAND TIME-OUT")));
}

TEST_F(Encrypted, AShortReplyEndsTheConnection) {
    for (const Bytes& request : {Bytes{0x4C}, Bytes{0x05}, Bytes{0x0C}}) {
        device().add_fault(
            {.kind = FaultKind::ShortReply, .command = request, .times = 1, .length = 4});
        EXPECT_FALSE(connects());
        EXPECT_TRUE(take_messages().at(0).endsWith("GXP PACKET ERROR"));
    }
    EXPECT_TRUE(connects());
}

TEST_F(Encrypted, TheWindowSwitchesEncryptionOnAndOff) {
    session().ComPort = 3;
    commands().set_address(80);
    QWidget* options = open_options();
    screenshot(options, "egxp_options");
    Bytes table = device_link(&sim::EncryptedLink::option_table);

    click(options, "bttnSet");
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::EgxpModeSet)));
    table[53] = 114;
    EXPECT_EQ(device_link(&sim::EncryptedLink::option_table), table);
    EXPECT_TRUE(device_link(&sim::EncryptedLink::is_demanded));

    click(options, "bttnClear");
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::EgxpModeDisabled)));
    EXPECT_FALSE(device_link(&sim::EncryptedLink::is_demanded));
    EXPECT_TRUE(port_is_closed());

    device().add_fault(
        {.kind = FaultKind::ShortReply, .command = {0x30, 0x07, 0x72, 0x01}, .length = 64});
    click(options, "bttnSet");
    EXPECT_THAT(
        take_messages(),
        ElementsAre(GetString(Text::GxpErrorTo).arg("ZT_OPTION_TABLE", "GXP PACKET ERROR")));
    EXPECT_EQ(device().count(kWriteOptionTable), 2);
}

TEST_F(Encrypted, ANewFixedKeyWorksAndTheOldOneNoLonger) {
    const FixedKey old_key = FixedKey::load(secrets());
    QWidget* options = open_options();
    type_key(options, "7fa2b3c405e6f7ff");
    click(options, "bttnSetNewKey");
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::FixedKeyChanged)));
    EXPECT_EQ(device_link(&sim::EncryptedLink::fixed_key), 0x7FA2B3C405E6F7FF);
    EXPECT_EQ(secrets().text(secret::kFixedKeyHigh), "2141369284");
    EXPECT_EQ(secrets().text(secret::kFixedKeyLow), "99022847");

    exit();
    start();
    EXPECT_TRUE(connects());
    old_key.save(secrets());
    EXPECT_FALSE(connects());
}

TEST_F(Encrypted, TheStoredKeyIsTheOneThatTheValidatorAccepted) {
    const FixedKey old_key = FixedKey::load(secrets());
    QWidget* options = open_options();
    type_key(options, "0102030405060708");
    device().add_fault({.kind = FaultKind::Refusal, .command = {0x30, 0x07, 0x81}, .times = 1});
    click(options, "bttnSetNewKey");
    EXPECT_FALSE(prompts.has_said(Text::FixedKeyChanged));
    EXPECT_EQ(FixedKey::load(secrets()), old_key);

    answer({0x01}, {0xF8});
    click(options, "bttnSetNewKey");
    EXPECT_TRUE(prompts.has_said(GetString(Text::NonOkResponseTo).arg("RESET")));
    EXPECT_EQ(FixedKey::load(secrets()), (FixedKey{0x01020304, 0x05060708}));
    EXPECT_TRUE(connects());
}

struct LostKeyReply {
    std::vector<sim::Fault> faults;
    Text message;
    bool device_takes_key;
};

class LostKeyReplies : public Encrypted, public testing::WithParamInterface<LostKeyReply> {};

const Bytes kSetFixedKey{0x30, 0x07, 0x81};

INSTANTIATE_TEST_SUITE_P(
    WhenTheAnswerIsLost, LostKeyReplies,
    testing::Values(
        LostKeyReply{{{.kind = FaultKind::LostReply, .command = kSetFixedKey}},
                     Text::FixedKeyFoundNew,
                     true},
        LostKeyReply{
            {{.kind = FaultKind::BadCrc, .command = kSetFixedKey}}, Text::FixedKeyFoundNew, true},
        // The key never arrives: every try of the encrypted packet goes unheard.
        LostKeyReply{{{.kind = FaultKind::Silence, .command = {0x7E}, .times = 3}},
                     Text::FixedKeyFoundOld,
                     false},
        // Silent after the key has gone in: a second try, once it answers again, finds the key.
        LostKeyReply{{{.kind = FaultKind::LostReply, .command = kSetFixedKey},
                      {.kind = FaultKind::Silence, .command = {0x11}, .nth = 2}},
                     Text::FixedKeyFoundNeither,
                     true}));

TEST_P(LostKeyReplies, TheStoredKeyIsTheOneThatTheValidatorSpeaksWith) {
    const FixedKey old_key = FixedKey::load(secrets());
    const FixedKey new_key{0x01020304, 0x05060708};
    const std::uint64_t held_before = device_link(&sim::EncryptedLink::fixed_key);
    QWidget* options = open_options();
    type_key(options, "0102030405060708");
    for (const sim::Fault& fault : GetParam().faults) {
        device().add_fault(fault);
    }
    click(options, "bttnSetNewKey");
    EXPECT_THAT(take_messages(), ElementsAre(GetString(GetParam().message)));
    EXPECT_EQ(device_link(&sim::EncryptedLink::fixed_key),
              GetParam().device_takes_key ? 0x0102030405060708 : held_before);
    const bool found = GetParam().message != Text::FixedKeyFoundNeither;
    EXPECT_EQ(FixedKey::load(secrets()), found && GetParam().device_takes_key ? new_key : old_key);
    device().clear_faults();
    EXPECT_EQ(connects(), found);
    take_messages();

    if (!found) {
        click(options, "bttnSetNewKey");
        EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::FixedKeyFoundNew)));
        EXPECT_EQ(FixedKey::load(secrets()), new_key);
        EXPECT_TRUE(connects());
    }
}

TEST_F(Encrypted, NoBadKeyReachesTheValidator) {
    QWidget* options = open_options();
    type(options, "txtNew1", "G");
    type(options, "txtNew0", "80");
    type(options, "txtNew2", "ff");
    EXPECT_EQ(options->focusWidget()->objectName(), "txtNew3");
    auto* top_byte = find<QLineEdit>(options, "txtNew4");
    QApplication::clipboard()->setText("ff");
    top_byte->selectAll();
    top_byte->paste();
    EXPECT_EQ(text_of(options, "txtNew0") + text_of(options, "txtNew1") +
                  text_of(options, "txtNew2") + top_byte->text(),
              "00FF0");
    top_byte->setText("FF");
    click(options, "bttnSetNewKey");
    type(options, "txtNew7", "");
    click(options, "bttnSetNewKey");

    const QString too_high = GetString(Text::EnterValueUpTo7F);
    EXPECT_THAT(take_messages(),
                ElementsAre(GetString(Text::EnterValidHexValue), too_high, too_high, too_high,
                            GetString(Text::EnterValidValueNow)));
    EXPECT_THAT(device().record().commands, IsEmpty());
}

TEST(SetupReply, IsReadByItsChannelCount) {
    Bytes reply{0xF0, 0, '0', '4', '0', '8', 'E', 'U', 'R', 0x00, 0x03,
                0xE8, 2, 5,   10,  1,   3,   0,   0,   100, 4};
    const UnitSetup setup = parse_setup(reply).value();
    EXPECT_EQ(setup.FirmwareVersion + setup.DatasetCountry, "0408EUR");
    EXPECT_THAT(setup.ChannelAmounts, ElementsAre(5000, 10000));
    EXPECT_THAT(setup.ChannelSecurity, ElementsAre(1, 3));
    EXPECT_EQ(setup.RealValueMultiplier, 100);
    EXPECT_EQ(setup.ProtocolVersion, 4);

    reply.pop_back();
    EXPECT_FALSE(parse_setup(reply));
    reply[12] = 17;
    reply.resize(200);
    EXPECT_THROW(parse_setup(reply), RuntimeError);
}

}  // namespace
}  // namespace tessmark::test
