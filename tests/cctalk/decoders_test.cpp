#include <gmock/gmock.h>

#include "cctalk/tool/channel_table.h"
#include "cctalk/tool/event_names.h"
#include "cctalk/tool/log_choice.h"
#include "services/files.h"
#include "services/texts.h"
#include "support/printers.h"
#include "support/sandbox.h"

namespace tessmark::ccTalk {
namespace {

using testing::ElementsAre;

/// Pair n, 1 being the newest, is (n, 0).
Bytes buffer_with(std::uint8_t counter) {
    return {counter, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0};
}

std::vector<int> pairs_of(const News& news) {
    std::vector<int> pairs;
    for (const Event& event : news.events) {
        pairs.push_back(event.a);
    }
    return pairs;
}

TEST(CcTalkEvents, TheCounterDecidesWhatIsNew) {
    const struct {
        std::uint8_t address, last, counter;
        std::vector<int> pairs;
        bool lost = false;
    } cases[] = {
        {kBillValidator, 7, 7, {}},
        {kBillValidator, 7, 12, {5, 4, 3, 2, 1}},
        {kBillValidator, 7, 13, {}, true},
        {kBillValidator, 0, 200, {}},
        {kBillValidator, 254, 2, {3, 2, 1}},
        {kBillValidator, 255, 1, {1}},
        {kBillValidator, 250, 4, {5, 4, 3, 2, 1}},
        {kCoinAcceptor, 3, 5, {2, 1}},
        {kCoinAcceptor, 254, 2, {1}},
        {kPayout, 3, 6, {1}},
        {kPayout, 3, 3, {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << +expected.last << " to " << +expected.counter);
        EventCursor cursor{expected.last};
        const News news = take_news(expected.address, cursor, buffer_with(expected.counter));
        EXPECT_EQ(pairs_of(news), expected.pairs);
        EXPECT_EQ(news.lost, expected.lost);
        EXPECT_EQ(cursor.last, expected.counter);
    }
}

TEST(CcTalkEvents, EachResetIsReportedOnce) {
    EventCursor cursor{9};
    std::vector<bool> resets;
    for (const std::uint8_t counter : {0, 0, 1, 0}) {
        resets.push_back(take_news(kBillValidator, cursor, buffer_with(counter)).reset);
    }
    EXPECT_THAT(resets, ElementsAre(true, false, false, true));
}

TEST(CcTalkEvents, AReplyThatCannotBeReadLosesNothing) {
    EventCursor cursor{7};
    EXPECT_TRUE(take_news(kBillValidator, cursor, Bytes{9, 1, 0, 2}).events.empty());
    const auto wrong_challenge = [] { return plain_event_reply(Bytes(16, 9), 10); };
    EXPECT_TRUE(take_news(kBillValidator, cursor, buffer_with(9), wrong_challenge).events.empty());
    EXPECT_THAT(pairs_of(take_news(kBillValidator, cursor, buffer_with(9))), ElementsAre(2, 1));
}

TEST(CcTalkEvents, TheCounterOfTheEncryptedReplyHolds) {
    EventCursor cursor{7};
    const auto read = [&](std::uint8_t clear, std::uint8_t encrypted) {
        return take_news(kBillValidator, cursor, Bytes{clear},
                         [&] { return buffer_with(encrypted); });
    };
    EXPECT_THAT(pairs_of(read(8, 9)), ElementsAre(2, 1));
    EXPECT_THAT(pairs_of(read(9, 9)), ElementsAre());
    EXPECT_TRUE(read(14, 15).lost);
    const News restarted = read(16, 0);
    EXPECT_TRUE(restarted.reset && restarted.events.empty());
}

TEST(CcTalkEvents, CoinAcceptorsAndPayoutsHaveTheirOwnLines) {
    const test::Sandbox sandbox;
    const LanguageObject english(sandbox.places().program, "en");
    const std::pair<Event, const char*> lines[] = {
        {{3, 2}, "Ch 3 accepted route 2"},
        {{0, 28}, "Max coin pulse exceeded"},
        {{0, 29}, ""},
        {{0, 131}, "Inhibit coin ch4"},
        {{0, 160}, ""},
        {{0, 254}, "Flight deck open"},
    };
    for (const auto& [event, line] : lines) {
        EXPECT_EQ(coin_event_line(event), line);
    }
    EXPECT_EQ(payout_event_line({4, 5, 6}), "C rem:4,C Paid:5 C unpaid:6");
}

TEST(CcTalkReplies, ChannelValuesAreReadLeniently) {
    const std::pair<const char*, int> values[] = {{"GB0020A", 20}, {"GB 1 0A", 10}, {"GB02.5A", 2},
                                                  {"GB1e03A", 1},  {"GB-005A", 0},  {".......", 0}};
    for (const auto& [text, value] : values) {
        EXPECT_EQ(read_channel_id(bytes_of(text), false)->value, value) << text;
    }
    EXPECT_FALSE(read_channel_id(bytes_of("GB002"), false));
}

TEST(CcTalkReplies, KeysAreNeverTakenFromAShortReply) {
    const Bytes reply{1, 101, 0, 0, 0, 255, 0x90, 0x78, 0x56, 1, 2, 3, 4, 5, 6, 7, 8};
    const auto support = read_encryption_support(reply);
    EXPECT_EQ(support->bnv_key, "098765");
    EXPECT_EQ(support->des_key, (DesKey{1, 2, 3, 4, 5, 6, 7, 8}));
    for (std::size_t size = 0; size < reply.size(); ++size) {
        EXPECT_FALSE(read_encryption_support({reply.data(), size})) << size;
    }
    EXPECT_THAT(bnv_key_data("0987"), ElementsAre(0x90, 0x78, 0));
}

TEST(CcTalkChannels, SmallValuesAddUpExactlyAndOddCodesGetNoTotal) {
    cctDevice device{.Scode = {"GB", "#1", "  "},
                     .StValue = {10, 1, 1},
                     .ChannelUsed = {true, true, true},
                     .ShortCodes = {"GB", "#1", "  "},
                     .CcodeMul = {1, 1, 1},
                     .CcodeDec = {2, 0, 0}};
    ChannelTable table;
    table.DisplayDataSetData(device);
    for (int note = 0; note < 100; ++note) {
        table.credit(1);
    }
    EXPECT_EQ(table.credit(4), nullptr);
    ASSERT_EQ(table.totals().size(), 2U);
    EXPECT_EQ(table.totals()[0].credit, 10);
    EXPECT_FALSE(table.totals()[1].credit || table.totals()[1].checked);
}

TEST(CcTalkLog, FreeTextGoesOnlyIntoAnActiveLog) {
    const test::Sandbox sandbox;
    cctDevice device{.LogFilePath = sandbox.file("bus.2.log")};
    WriteToLog(device, "off");
    device.LogFileActive = true;
    WriteToLog(device, "on");
    EXPECT_THAT(test::read_text(device.LogFilePath).toStdString(),
                testing::MatchesRegex("[0-9:.]{12}: on\r?\n\r?\n"));
    EXPECT_EQ(GetFileName(device.LogFilePath), "bus");
}

}  // namespace
}  // namespace tessmark::ccTalk
