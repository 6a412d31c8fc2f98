/*
 * Puts notes, bar-code tickets, inhibits and disturbances through the ccTalk window while it polls
 * a simulated bill validator. The tests act from both ends: they click in the window and change
 * the device directly, then compare the lists and lamps with the device's state and its record of
 * commands. Polling runs alongside, so its effects are waited for. Tests that need an exact moment
 * act at the end of an exchange or when a fault strikes. Channel n is bit n - 1 of the device's
 * mask; bit 7 is unused, so the nine channels together make 0x037F.
 */
#include <QCheckBox>

#include "cctalk_test.h"
#include "widgets/traffic_lamps.h"

namespace tessmark::test {
namespace {

class CcTalkPolling : public CcTalkWindow {
protected:
    // Space flips the current row, so the row is selected first. Rows count from 0 and skip the
    // unused bit: row 7 of the channels is channel 9, and row 8 is channel 10.
    void toggle_row(const QString& list, int row) {
        auto* view = find<QTreeWidget>(tool, list);
        view->setCurrentItem(view->topLevelItem(row));
        press(tool, list, Qt::Key_Space);
    }

    // The user must have chosen to hold notes, or the button does not appear. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void hold_note(int channel) {
        insert(channel);
        ASSERT_TRUE(eventually([&] { return shows("bttnAcceptNote"); }));
    }

    std::uint16_t open_channels() {
        return validator([](Validator& bills) { return bills.path.open_channels; });
    }

    QColor lamp(int channel) {
        return find<Lamp>(tool, QString("Shape1(%1)").arg(channel - 1))->colour();
    }

    /// The commands from the `first`th on, without the polls.
    std::vector<Bytes> commands_from(int first) {
        // The record is copied before the walk, so polling may add to the device's own meanwhile.
        // `first` must not exceed its length; the tests take it from an earlier count of all
        // commands.
        std::vector<Bytes> commands;
        const auto record = device().record().commands;
        for (auto command = record.begin() + first; command != record.end(); ++command) {
            if (command->data.front() != kPoll) {
                commands.push_back(command->data);
            }
        }
        return commands;
    }

    bool master_inhibit() { return find<QCheckBox>(tool, "chkMasterInhibit")->isChecked(); }
};

TEST_F(CcTalkPolling, NotesAreCountedBetweenRunAndStop) {
    open();
    EXPECT_TRUE(master_inhibit());
    const int before = device().count({});
    run();
    // The mask travels low byte first: 0x7F, 0x03 is 0x037F, with all nine channels open. The
    // settings are sent twice, and 230 and 227 then read them back.
    EXPECT_THAT(commands_from(before),
                ElementsAre(Bytes{231, 0x7F, 0x03}, Bytes{228, 255}, Bytes{227},
                            Bytes{231, 0x7F, 0x03}, Bytes{228, 1}, Bytes{230}, Bytes{227}));
    EXPECT_FALSE(master_inhibit() || find(tool, "bttnclose")->isEnabled());
    EXPECT_THAT(events(),
                ElementsAre(GetString(Text::BillValidator) + GetString(Text::DeviceWasReset)));

    insert(3);
    ASSERT_TRUE(totals_become({"GB|20", "EU|0", "KW|0"}));
    insert(3);
    ASSERT_TRUE(totals_become({"GB|40", "EU|0", "KW|0"}));
    // Two notes have gone in, yet the list holds the events of the latest one alone. The count of
    // both is in the channel's row, which ends in its value and number: 20 and 2.
    EXPECT_THAT(events(), ElementsAre(channel(3) + GetString(Text::NoteInEscrow),
                                      channel(3) + GetString(Text::NoteStacked)));
    EXPECT_EQ(text_of(tool, "lblLastCredit"), GetString(Text::LastCredit) + " GB 20");
    EXPECT_TRUE(rows_of(tool, "lvChannel")[2].endsWith("|20|2"));
    EXPECT_TRUE(eventually([&] { return lamp(3) == QColor(0, 128, 0); }));

    stop();
    // stop() has waited until the window may be closed, so no exchange is under way when the count
    // is taken. Neither waiting nor closing may send anything more.
    const int sent = device().count({});
    pause_for(300ms);
    EXPECT_EQ(device().count({}), sent);
    close();
    EXPECT_EQ(device().count({}), sent);
    EXPECT_TRUE(is_enabled("mnuccTalk"));
}

TEST_F(CcTalkPolling, RunDoesNotStartWhenTheDeviceHasGone) {
    open();
    device().unplug();
    // Clicked directly, because run() would wait for polls that never come from an unplugged
    // device.
    click(tool, "bttnRun");
    EXPECT_TRUE(find(tool, "bttnRun")->isEnabled() && !find(tool, "bttnStop")->isEnabled());
}

TEST_F(CcTalkPolling, AHeldNoteWaitsForTheUser) {
    open();
    run();
    // Counted after the start, so that the list at the end holds only what was done with the held
    // notes.
    const int before = device().count({});
    set_checked(tool, "chkEscrow", true);

    hold_note(2);
    EXPECT_EQ(lamp(2), QColor(0, 255, 0));
    click(tool, "bttnHoldNote");
    ASSERT_TRUE(eventually([&] { return find(tool, "bttnHoldNote")->isEnabled(); }));
    click(tool, "bttnAcceptNote");
    EXPECT_FALSE(shows("bttnRejectNote"));
    ASSERT_TRUE(totals_become({"GB|10", "EU|0", "KW|0"}));

    hold_note(5);
    screenshot(tool, "cctalk-escrow");
    click(tool, "bttnRejectNote");
    ASSERT_TRUE(
        eventually([&] { return events().contains(GetString(Text::BillReturnedFromEscrow)); }));

    hold_note(6);
    // Giving up the choice while a note is held stacks that note: channel 6 adds 10 to EU.
    set_checked(tool, "chkEscrow", false);
    ASSERT_TRUE(totals_become({"GB|10", "EU|10", "KW|0"}));

    set_checked(tool, "chkEscrow", true);
    // A note still held when polling is stopped is stacked as well, which is why 7 is among the
    // stacked ones.
    hold_note(7);
    stop();
    close();
    EXPECT_EQ(device().command("stacked"), "2 6 7");
    // In order: 255 holds note 2 longer, 1 stacks it, 0 returns note 5, and the last two stack
    // notes 6 and 7.
    EXPECT_THAT(commands_from(before),
                ElementsAre(Bytes{kRoute, 255}, Bytes{kRoute, 1}, Bytes{kRoute, 0},
                            Bytes{kRoute, 1}, Bytes{kRoute, 1}));
}

TEST_F(CcTalkPolling, WithoutEscrowModeNotesAreStackedAndAHeldOneIsReturned) {
    open();
    run();
    set_checked(tool, "chkEscrowMode", false);
    polls();
    EXPECT_FALSE(shows("chkEscrow"));
    insert(1);
    ASSERT_TRUE(totals_become({"GB|5", "EU|0", "KW|0"}));
    EXPECT_EQ(device().count({kRoute}), 0);

    // The device now uses its escrow although the program has that mode switched off. A note that
    // turns up there must be returned, not left waiting for a choice the user is not offered.
    validator([](Validator& bills) { bills.path.uses_escrow = true; });
    insert(1);
    ASSERT_TRUE(eventually([&] { return events().size() == 4; }));
    EXPECT_THAT(events(), ElementsAre(GetString(Text::ValidatorNotInEscrowMode),
                                      GetString(Text::NoNoteInEscrow),
                                      channel(1) + GetString(Text::NoteInEscrow),
                                      GetString(Text::BillReturnedFromEscrow)));
}

TEST_F(CcTalkPolling, InhibitsAreSetAndReadBackInAnyLanguage) {
    // The fixture has already started the program, so it is ended before it is started again in
    // Russian.
    exit();
    start({"-l", "ru"});
    open();
    run();
    toggle_row("lvChannel", 1);
    toggle_row("lvChannel", 8);
    polls();
    // Channels 2 and 10 are closed, which takes bits 1 and 9 out of 0x037F: 0x037F - 0x0002 -
    // 0x0200 = 0x017D.
    EXPECT_EQ(open_channels(), 0x017D);
    EXPECT_EQ(lamp(2), QColor(255, 0, 0));
    toggle_row("lvlTotals", 1);
    polls();
    // Closing EU clears bits 4 to 6, channels 5 to 7, and opens the two channels closed before:
    // 0x037F - 0x0070 = 0x030F.
    EXPECT_EQ(open_channels(), 0x030F);

    // Set in the device behind the program's back, so the two enabled rows below, channels 1 and
    // 9, can only come from reading the mask back.
    validator([](Validator& bills) { bills.path.open_channels = 0x0101; });
    set_checked(tool, "chkMasterInhibit", true);
    polls();
    EXPECT_FALSE(validator([](Validator& bills) { return bills.path.working; }));
    const QStringList enabled = rows_of(tool, "lvChannel").filter(GetString(Text::Enabled));
    ASSERT_EQ(enabled.size(), 2);
    EXPECT_TRUE(enabled[1].contains("KW0250"));

    set_checked(tool, "chkMasterInhibit", false);
    polls();
    insert(9);
    EXPECT_TRUE(totals_become({"GB|0", "EU|0", "KW|0.25"}));

    // After a restart the device reports its master inhibit, and the box follows.
    device().command("reset");
    polls();
    insert(1);
    EXPECT_TRUE(eventually([&] { return master_inhibit(); }));
}

TEST_F(CcTalkPolling, TheHiddenButtonReadsTheMasterInhibitAndFreesItsBox) {
    open();
    EXPECT_TRUE(master_inhibit() && !find(tool, "chkMasterInhibit")->isEnabled());
    // The device is changed directly while the box still says inhibited, so only a real query can
    // clear it. The button's own click() works although the button is hidden.
    validator([](Validator& bills) { bills.path.working = true; });
    find<QAbstractButton>(tool, "bttnMasterInhibit")->click();
    EXPECT_TRUE(!master_inhibit() && find(tool, "chkMasterInhibit")->isEnabled());
}

TEST_F(CcTalkPolling, UnansweredQueriesChangeNoInhibitAndShowNoOldBarCode) {
    open();
    run();
    device().command("ticket 0042");
    ASSERT_TRUE(
        eventually([&] { return events().contains(GetString(Text::CreditBarcodeAccepted)); }));
    EXPECT_EQ(text_of(tool, "txtBarcode"), "0042");
    stop();

    // The replies to both inhibit queries and to the bar-code query arrive damaged. The second run
    // must keep what it has set itself, and the second ticket must empty the box rather than leave
    // 0042 in it.
    for (const std::uint8_t header : {230, 227, 129}) {
        device().add_fault({.kind = FaultKind::BadCrc, .command = {header}});
    }
    run();
    EXPECT_FALSE(master_inhibit());
    EXPECT_EQ(rows_of(tool, "lvChannel").filter(GetString(Text::Enabled)).size(), 9);
    device().command("ticket 0043");
    EXPECT_TRUE(eventually([&] { return text_of(tool, "txtBarcode").isEmpty(); }));
}

TEST_F(CcTalkPolling, WhatTheUserDoesDuringAnExchangeWaitsItsTurn) {
    open();
    run();
    set_checked(tool, "chkEscrow", true);
    hold_note(1);
    const int before = device().count({});
    // The device takes this poll but its answer is lost, so the program is still waiting when the
    // fault counts as struck. Accepting and closing then fall within an exchange.
    device().add_fault({.kind = FaultKind::LostReply, .command = {kPoll}, .times = 1});
    const when in_exchange(
        [&] { return device().with([](auto& bus) { return bus.faults().struck() > 0; }); },
        [&] {
            click(tool, "bttnAcceptNote");
            press_close_box(tool);
        });
    ASSERT_TRUE(closes("frmccTalk"));
    // The note is accepted once before the window goes, and closing does not route it a second
    // time.
    EXPECT_THAT(commands_from(before), ElementsAre(Bytes{kRoute, 1}));
    EXPECT_THAT(prompts.said(), ElementsAre());
    EXPECT_FALSE(device().host_has_port_open());
}

TEST_F(CcTalkPolling, AReadBackDoesNotUndoAChangeMadeMeanwhile) {
    open();
    run();
    set_checked(tool, "chkMasterInhibit", true);
    bool changed = false;
    // Acts when the reply with the old mask has arrived but is not yet applied, which is when it
    // could undo the click. `changed` limits this to one click, since later read-backs would flip
    // the row again. It is declared before `watch`, so it outlives the connection that uses it.
    const auto watch = after_each_exchange([&] {
        if (text_of(tool, "txtCmd(0)").contains("Request inhibit") && !changed) {
            changed = true;
            toggle_row("lvChannel", 0);
        }
    });
    ASSERT_TRUE(eventually([&] { return changed; }));
    polls();
    // Only bit 0, channel 1, is closed: 0x037F - 1 = 0x037E.
    EXPECT_EQ(open_channels(), 0x037E);
}

class CcTalkNoise : public CcTalkWindow,
                    public testing::WithParamInterface<std::pair<Link, bool>> {};

TEST_P(CcTalkNoise, NoCreditIsLostOrCountedTwice) {
    validator([](Validator& bills) {
        std::tie(bills.link, bills.des) = GetParam();
        // Each stacked note makes two events, so starting at 243 the counter passes its end during
        // the test: the twelfth event reaches 255 and the next gives 1, not 0.
        bills.path.counter = 243;
    });
    open();
    run();
    // Noise begins after the start, so that it disturbs the polling and the routing of notes but
    // not the setting up.
    device().with<sim::CcTalkBus>([](auto& bus) { bus.set_noise(25, 9); });
    constexpr std::size_t kNotes = 14;
    constexpr std::array<std::uint8_t, 3> kChannels{2, 7, 9};
    // Notes go in right after a poll, which with DES is between its two reads of the events.
    const auto watch = after_each_exchange([&] {
        const bool polled = text_of(tool, "txtCmd(0)").contains("buffered bill events");
        validator([&](Validator& bills) {
            const std::size_t stacked = bills.path.stacked.size();
            // A note goes in only when the last one has left the escrow. The number already
            // stacked picks the channel, so 2, 7 and 9 take turns whatever the noise does to the
            // timing.
            if (polled && !bills.path.in_escrow && stacked < kNotes) {
                bills.path.insert(kChannels[stacked % kChannels.size()]);
            }
        });
    });
    ASSERT_TRUE(eventually([&] {
        return validator([](Validator& bills) { return bills.path.stacked.size(); }) == kNotes;
    }));
    device().with<sim::CcTalkBus>([](auto& bus) {
        // Both kinds of disturbance must really have happened, or the totals would prove nothing.
        // For the counter, 28 events give 243 + 28 - 255 = 16.
        EXPECT_GT(bus.dropped_by_noise, 0);
        EXPECT_GT(bus.damaged_by_noise, 0);
        EXPECT_EQ(bus.validator.path.counter, 243 + 2 * kNotes - 255);
        bus.set_noise(0, 0);
    });
    // With the noise off, one more complete poll brings in the events that were still outstanding.
    polls();
    stop();
    // Of 14 notes, channels 2 and 7 get five each and channel 9 gets four: 5 x 10 = 50, 5 x 20 =
    // 100 and 4 x 0.25 = 1. A lost or repeated credit would shift one of them.
    EXPECT_THAT(rows_of(tool, "lvlTotals"), ElementsAre("GB|50", "EU|100", "KW|1"));
}

INSTANTIATE_TEST_SUITE_P(, CcTalkNoise,
                         testing::Values(std::pair(Link::Checksum, false),
                                         std::pair(Link::Crc, false),
                                         std::pair(Link::Encrypted, true)));

}  // namespace
}  // namespace tessmark::test
