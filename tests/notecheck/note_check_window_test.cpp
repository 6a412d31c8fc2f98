/*
 * Tests the note check window by clicking its widgets while a simulated validator answers on the
 * port. Each test opens the window for a model, starts polling and gives the device notes, tickets
 * or faults, then compares the widgets with the device's own state. Many run once on the plain
 * link and once on the encrypted one. Polling goes on in the background, so results that depend on
 * a later poll are awaited with eventually().
 */
#include <QDir>

#include "notecheck/ui/address_warning_window.h"
#include "notecheck/ui/channel_button.h"
#include "simulator/abilities/note_path.h"
#include "support/languages.h"
#include "support/program/program_test.h"
#include "support/small_disk.h"

namespace tessmark::test {
namespace {

using notecheck::ChannelState;
using sim::FaultKind;
using testing::ElementsAre;
using testing::IsEmpty;

// The helpers work on the window that open() finds, so a test must call open() before any of them.
class NoteCheck : public ProgramTest {
protected:
    void open(sim::Model model, bool encrypted = false) {
        start_with({.model = model});
        if (encrypted) {
            // The device is switched to encryption before Start is clicked, since the link is
            // settled when the check starts.
            device().command("encryption on");
        }
        trigger("Check");
        check = window("frmCheckNotes");
    }

    /// Stop is a queued operation, so it may wait for a poll.
    void stop() {
        click(check, "bttnStop");
        ASSERT_TRUE(becomes_idle());
        EXPECT_FALSE(device().host_has_port_open());
    }

    ChannelState state_of(int channel) {
        return find<notecheck::ChannelButton>(check, button_of(channel))->state();
    }
    // Widgets count from 0 and channels from 1: channel 3 is bttnInhibit(2).
    static QString button_of(int channel) { return QString("bttnInhibit(%1)").arg(channel - 1); }
    std::vector<int> stacked() {
        return device().with<sim::NotePath>([](auto& path) { return path.stacked(); });
    }
    int returned() {
        return device().with<sim::NotePath>([](auto& path) { return path.returned(); });
    }
    // A row reads name|value|notes, so the third section is the count. Waiting is needed because
    // the credit arrives with a later poll.
    bool counts(int channel, int notes) {
        return eventually([&] {
            return rows_of(check, "lvChannel").value(channel - 1).section('|', 2).toInt() == notes;
        });
    }
    bool replies(const QString& text) {
        // Looks for part of the panel, as other replies may stand around the text.
        return eventually([&] { return text_of(check, "reply_panel").contains(text); });
    }

    // Null until open() has run.
    QWidget* check = nullptr;
};

class NoteCheckOnEitherLink : public NoteCheck, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { open(sim::Model::ZT60, GetParam()); }
    bool encrypted() const { return GetParam(); }
};

// The empty first argument leaves the suite name without a prefix, and the lambda names the two
// runs instead of numbering them.
INSTANTIATE_TEST_SUITE_P(, NoteCheckOnEitherLink, testing::Bool(),
                         [](const auto& link) { return link.param ? "Encrypted" : "Plain"; });

TEST_P(NoteCheckOnEitherLink, ANoteIsReadCreditedCountedAndLogged) {
    screenshot(check, "note-check-idle");
    // Logging is switched on before Start so that the setup lines checked further down are in the
    // file.
    set_checked(check, "chkLog", true);
    click(check, "bttnStart");
    EXPECT_TRUE(check->windowTitle().endsWith(encrypted() ? " - eGXP" : " - GXP"));
    const auto channel = [](int number) { return numbered(Text::ChannelPrefix, number); };
    EXPECT_THAT(rows_of(check, "lvChannel"),
                ElementsAre(channel(1) + "|5|0", channel(2) + "|10|0", channel(3) + "|20|0"));
    EXPECT_TRUE(text_of(check, "device_panel").startsWith("ZT0060 4.08 "));
    EXPECT_EQ(text_of(check, "dataset_panel").toStdString(), device().state().dataset().code);
    // This device has three channels, so the fourth button stays hidden.
    EXPECT_FALSE(find(check, button_of(4))->isVisible());

    device().command("insert 3");
    ASSERT_TRUE(eventually([&] { return state_of(3) == ChannelState::InEscrow; }));
    ASSERT_TRUE(counts(3, 1));
    EXPECT_EQ(state_of(3), ChannelState::Enabled);
    EXPECT_THAT(stacked(), ElementsAre(3));
    const QString log = read_text(sandbox.program_file("ccTalk.log"));
    EXPECT_TRUE(log.contains(":    Ch 2 value  \t10  "));
    // The encrypted link logs the credit as currency and amount, the plain link as event names
    // with the channel number.
    EXPECT_TRUE(log.contains(
        encrypted()
            ? QString(":   RPLY<%1 GBP 20\r\n").arg(GetString(Text::EncryptedEventNoteCredit))
            : QString(":    %1  %2  3  %3 \r\n")
                  .arg(GetString(Text::ReplyOk), GetString(Text::EventCredit),
                       GetString(Text::EventStacked))));
    for (const sim::Received& command : device().record().commands) {
        // Only polls are held to the chosen link. Other commands may go either way, as those that
        // set up encryption have to travel in plain form.
        EXPECT_TRUE(command.data != Bytes{0x07} || command.encrypted == encrypted());
    }
    EXPECT_THAT(prompts.said(), IsEmpty());
}

TEST_P(NoteCheckOnEitherLink, AHeldNoteWaitsForAcceptOrReject) {
    set_checked(check, "chkHoldEscrow", true);
    click(check, "bttnStart");
    device().command("insert 2");
    // Two 0x18 commands show that the note has been held over more than one poll, so an empty
    // stacker is then no accident of timing.
    ASSERT_TRUE(eventually([&] { return device().count({0x18}) >= 2; }));
    EXPECT_THAT(stacked(), IsEmpty());
    screenshot(check, "note-check-holding");
    click(check, "bttnAccept");
    ASSERT_TRUE(counts(2, 1));

    device().command("insert 1");
    // The button appears while a note is held, so its visibility tells that the second note can be
    // rejected.
    ASSERT_TRUE(eventually([&] { return find(check, "bttnReject")->isVisible(); }));
    click(check, "bttnReject");
    ASSERT_TRUE(
        eventually([&] { return returned() == 1 && state_of(1) == ChannelState::Enabled; }));
    EXPECT_THAT(stacked(), ElementsAre(2));
    EXPECT_FALSE(find(check, "bttnAccept")->isVisible());
}

TEST_P(NoteCheckOnEitherLink, AnInhibitedChannelRefusesItsNoteUntilItIsEnabledAgain) {
    click(check, "bttnStart");
    click(check, button_of(2));
    EXPECT_EQ(state_of(2), ChannelState::Inhibited);
    // Channels 1 and 3 remain open: bits 0 and 2, 0b101.
    EXPECT_EQ(device().state().open_channels, 0b101);
    screenshot(check, "note-check-inhibited");
    device().command("insert 2");
    ASSERT_TRUE(eventually([&] { return returned() == 1; }));

    click(check, button_of(1));
    click(check, button_of(3));
    // With the last open channel blocked the device itself is disabled. Opening channel 2 again
    // must enable it too, or the next note would not be taken.
    EXPECT_FALSE(device().state().enabled);
    click(check, button_of(2));
    device().command("insert 2");
    ASSERT_TRUE(counts(2, 1));
}

TEST_P(NoteCheckOnEitherLink, AButtonAgreesWithTheDeviceWhateverItRefuses) {
    click(check, "bttnStart");
    // Command 0x02 sets the channel mask. Its refusal must leave the button as it was, and the
    // 0b101 below shows that channel 1 also stayed open in the device.
    device().add_fault({.kind = FaultKind::Refusal, .command = {0x02}, .times = 1});
    click(check, button_of(1));
    EXPECT_EQ(state_of(1), ChannelState::Enabled);
    click(check, button_of(2));
    EXPECT_EQ(device().state().open_channels, 0b101);

    // This time the mask may be accepted and the enable command 0x0A refused. The test allows
    // either outcome, provided that button and device agree.
    device().add_fault({.kind = FaultKind::Refusal, .command = {0x0A}, .times = 1});
    click(check, button_of(2));
    EXPECT_EQ(state_of(2) == ChannelState::Enabled, (device().state().open_channels & 0b10) != 0);

    // The step before may have ended either way, so channel 2 is blocked here if needed. Channel 3
    // is then the last one open.
    if (state_of(2) == ChannelState::Enabled) {
        click(check, button_of(2));
    }
    click(check, button_of(1));
    device().add_fault({.kind = FaultKind::Refusal, .command = {0x02}, .times = 1});
    click(check, button_of(3));
    EXPECT_EQ(state_of(3), ChannelState::Enabled);
    // The refused mask must also stop the disabling that blocking the last channel would bring.
    EXPECT_TRUE(device().state().enabled);
}

TEST_F(NoteCheck, AChannelShownAsBlockedTakesNoNotesAfterALostReply) {
    open(sim::Model::ZT60, true);
    click(check, "bttnStart");
    click(check, button_of(2));
    // A lost reply leaves it unknown whether the device took the new mask. After the time-out the
    // button says blocked, so the device must end with channel 2 closed as well.
    device().add_fault({.kind = FaultKind::LostReply, .command = {0x02}, .times = 3});
    click(check, button_of(2));
    EXPECT_TRUE(prompts.has_said("COMMAND TIME-OUT"));
    EXPECT_EQ(state_of(2), ChannelState::Inhibited);
    EXPECT_EQ(device().state().open_channels, 0b101);
}

TEST_P(NoteCheckOnEitherLink, ATicketShowsItsBarCodeUnlessTheCountIsBeyondTheReply) {
    click(check, "bttnStart");
    EXPECT_TRUE(find(check, "txtBarcode")->isVisible());
    device().command("ticket 123456789012345678");
    ASSERT_TRUE(eventually([&] { return stacked().size() == 1; }));
    EXPECT_EQ(text_of(check, "txtBarcode"), "123456789012345678");

    // The reply claims nine characters and brings one. The box must be emptied, neither reading
    // past the reply nor keeping the earlier ticket's code.
    device().add_fault({.kind = FaultKind::Refusal, .command = {0x27}, .reply = {0xF0, 1, 9, '7'}});
    device().command("ticket 777777777");
    ASSERT_TRUE(eventually([&] { return stacked().size() == 2; }));
    EXPECT_EQ(text_of(check, "txtBarcode"), "");
}

TEST_P(NoteCheckOnEitherLink, AfterASilenceStopAndStartBringItBack) {
    click(check, "bttnStart");
    // Without a count the silence lasts until clear_faults(), so it also meets the second Start,
    // which fails at its first command, SYNC.
    device().add_fault({.kind = FaultKind::Silence});
    ASSERT_TRUE(encrypted() ? eventually([&] { return prompts.has_said("COMMAND TIME-OUT"); })
                            : replies(GetString(Text::TimeoutCommsDisconnected)));
    stop();
    click(check, "bttnStart");
    EXPECT_TRUE(prompts.has_said(GetString(Text::GxpErrorTo).arg("SYNC", "")));
    stop();

    device().clear_faults();
    click(check, "bttnStart");
    device().command("event safe-jam");
    EXPECT_TRUE(replies(GetString(Text::EventSafeJam)));
}

// Catches the window in the middle of a poll by leaving one command unanswered and acting while
// the host still waits for the reply.
TEST_P(NoteCheckOnEitherLink, AClickAndACloseInTheMiddleOfAPollWaitForIt) {
    click(check, "bttnStart");
    const auto in_next_poll = [&](int struck, std::function<void()> action) {
        device().add_fault({.kind = FaultKind::Silence, .times = 1});
        // The action runs once the device has counted the given number of faults. That number is
        // captured by value because it is a parameter of this lambda, which returns before the
        // condition is tested.
        return when(
            [&, struck] {
                return device().with([](auto& own) { return own.faults().struck(); }) == struck;
            },
            std::move(action));
    };
    const when first = in_next_poll(1, [&] {
        click(check, button_of(1));
        // The one mask command is from Start. The click has been noted but sends nothing until the
        // poll is over.
        EXPECT_EQ(device().count({0x02}), 1);
    });
    ASSERT_TRUE(eventually([&] { return state_of(1) == ChannelState::Inhibited; }));

    // Faults are counted over the whole test, so the second one is awaited as 2.
    const when second = in_next_poll(2, [&] { click(check, "bttnclose"); });
    ASSERT_TRUE(closes("frmCheckNotes"));
    ASSERT_TRUE(becomes_idle());
    EXPECT_FALSE(device().host_has_port_open());
    EXPECT_TRUE(is_enabled("mnuOptions"));
}

TEST_F(NoteCheck, AnOddOptionByteRunsPollAndButtonsOnThePlainLink) {
    open(sim::Model::ZT30);
    // The answer to the option request becomes 0xF0 and 64 bytes of 0x33. The check must carry on
    // over the plain link without a message.
    Bytes options(65, 0x33);
    options[0] = 0xF0;
    device().add_fault(
        {.kind = FaultKind::Refusal, .command = {0x30, 0x07, 0x72}, .reply = options});
    click(check, "bttnStart");
    click(check, button_of(1));
    // Blocking channel 1 leaves channels 2 and 3: 0b110.
    EXPECT_EQ(device().state().open_channels, 0b110);
    EXPECT_THAT(prompts.said(), IsEmpty());
}

TEST_F(NoteCheck, AnOlderValidatorCanBeStartedAgainWhileItIsPolled) {
    open(sim::Model::ZR4);
    click(check, "bttnStart");
    EXPECT_FALSE(find(check, "txtBarcode")->isVisible());
    device().command("insert 0");
    ASSERT_TRUE(replies(GetString(Text::EventRejected)));
    // Start is clicked again without Stop. The note that follows shows that polling survives it.
    click(check, "bttnStart");
    device().command("insert 1");
    EXPECT_TRUE(counts(1, 1));
}

TEST_F(NoteCheck, AStartThatCannotSucceedSaysWhyAndFreesThePort) {
    open(sim::Model::ZR5);
    // The first case cuts the setup reply to 15 bytes, the second reports a reset at each poll.
    // Either way Start must give the reason, show no rows and let go of the port.
    const std::pair<sim::Fault, Text> cases[] = {
        {{.kind = FaultKind::ShortReply, .command = {0x05}, .length = 15}, Text::LogReplyError},
        {{.kind = FaultKind::Refusal, .command = {0x07}, .reply = {0xF0, 0xF1}},
         Text::ValidatorKeepsResetting}};
    for (const auto& [fault, text] : cases) {
        device().add_fault(fault);
        click(check, "bttnStart");
        EXPECT_EQ(text_of(check, "reply_panel"), GetString(text));
        EXPECT_THAT(rows_of(check, "lvChannel"), IsEmpty());
        EXPECT_FALSE(session().port_gate().busy() || device().host_has_port_open());
    }
    qputenv("TESSMARK_PORTS", "");
    click(check, "bttnStart");
    EXPECT_TRUE(prompts.has_said(Text::NoValidSerialPort));
    EXPECT_TRUE(closes("frmCheckNotes"));
}

TEST_F(NoteCheck, ALogThatCannotBeOpenedAsksForAnother) {
    // A folder stands where the log file should be, so opening it for writing fails.
    QDir().mkpath(sandbox.file("folder.log"));
    settings().set_text(setting::kGxpLogFile, sandbox.file("folder.log"));
    open(sim::Model::ZR5);
    // The answer to the file dialog is prepared before the box is ticked, as the dialog comes up
    // during that click.
    prompts.paths = {sandbox.file("notes.log")};
    set_checked(check, "chkLog", true);
    EXPECT_TRUE(prompts.has_said(Text::InvalidLogFileLocation));
    EXPECT_TRUE(prompts.has_said(sandbox.file("folder.log") + ": ")) << "with the reason";
    click(check, "bttnStart");
    EXPECT_TRUE(read_text(sandbox.file("notes.log")).contains(" CMD> SETUP REQUEST\r\n"));
    exit();
    // The replacement path is looked up after exit() and must have taken the place of the unusable
    // one in the settings.
    EXPECT_EQ(settings().text(setting::kGxpLogFile), sandbox.file("notes.log"));
}

TEST_F(NoteCheck, ALogOnAFullDiskIsToldInTheChosenLanguage) {
    const SmallDisk disk(sandbox.file("disk"));
    // Mounting needs rights that an ordinary user lacks, so the test is skipped instead of
    // failing.
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting needs root";
    }
    const QString path = disk.fill_after_log("check.log");
    // The language is chosen before the window opens, so that its texts and messages are made in
    // it.
    qputenv("TESSMARK_TEST_LANGUAGE", "ru");
    settings().set_text(setting::kGxpLogFile, path);
    open(sim::Model::ZR5);
    set_checked(check, "chkLog", true);
    click(check, "bttnStart");
    ASSERT_TRUE(says(Text::InvalidLogFileLocation));
    EXPECT_TRUE(prompts.has_said(GetString(Text::ErrorFileAccess) + ": " + path + ": " +
                                 GetString(Text::DiskIsFull)));
    // Any English word left in the messages would be an untranslated part, including the system's
    // reason for the failure.
    EXPECT_THAT(english_words(prompts.said().join('\n')), IsEmpty());
}

TEST_F(NoteCheck, TheAddressWarningStoresItsChoice) {
    start({"-c", "7"});
    // The warning is opened directly instead of through a menu, so the test covers just the window
    // and the setting it writes.
    QWidget* warning = WorkWindow::open<frmGXPAddNote>(session(), workspace());
    set_checked(warning, "chkNotShow", true);
    screenshot(warning, "address-warning");
    click(warning, "bttnOK");
    EXPECT_EQ(settings().text(setting::kGxpAddShow), "1");
}

}  // namespace
}  // namespace tessmark::test
