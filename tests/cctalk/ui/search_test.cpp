#include <QGuiApplication>

#include "cctalk/ui/cctalk_window.h"
#include "cctalk_test.h"

namespace tessmark::test {
namespace {

class CcTalkSearch : public CcTalkWindow {
protected:
    void expect_closed_with(Text message) {
        trigger("mnuccTalk");
        EXPECT_TRUE(prompts.has_said(message));
        EXPECT_TRUE(eventually([&] { return is_enabled("mnuccTalk"); }));
        EXPECT_EQ(open_window("frmccTalk"), nullptr);
        EXPECT_EQ(open_window("frmcctWait"), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    const frmccTalk& found() { return dynamic_cast<frmccTalk&>(*tool); }
};

class CcTalkModes : public CcTalkSearch,
                    public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(CcTalkModes, TheDeviceIsFoundIdentifiedAndPolled) {
    constexpr std::array kLinks{"checksum", "crc", "encrypted"};
    const QString plain = GetString(Text::CctalkUnencrypted) + ' ';
    const std::array kNames{plain + GetString(Text::Checksum8Bit),
                            plain + GetString(Text::Checksum16Bit),
                            GetString(Text::CctalkEncrypted)};
    const auto [link, des] = GetParam();
    device().command(std::string("link ") + kLinks.at(link));
    device().command(des ? "des on" : "des off");
    validator([](Validator& bills) { bills.path.open_channels = 0x0205; });
    open();

    EXPECT_THAT(prompts.said(), ElementsAre());
    EXPECT_EQ(open_window("frmcctWait"), nullptr);
    EXPECT_FALSE(is_enabled("mnuccTalk"));
    EXPECT_TRUE(found().loadok);
    EXPECT_EQ(found().cctDev()->CatID, "Bill Validator");
    EXPECT_EQ(found().cctDev()->CommsRev, "147");
    EXPECT_EQ(found().cctDev()->MaskByeHigh[2], 0x03);
    EXPECT_EQ(text_of(tool, "Label7"), kNames.at(link) + (des ? " - DES" : ""));
    EXPECT_EQ(text_of(tool, "lblCurRev"), "MIX01003");
    EXPECT_EQ(text_of(tool, "txtBNVKey"), "XXXXXX");
    EXPECT_FALSE(shows("bttnNewBNVKey") || shows("bttnNewDESKey"));

    const QStringList rows = rows_of(tool, "lvChannel");
    const QString issue = des ? "" : "A";
    ASSERT_EQ(rows.size(), 9);
    const QString enabled = GetString(Text::Enabled);
    EXPECT_EQ(rows[0], channel(1) + "|GB0005" + issue + '|' + enabled + "|100|2|5|0");
    EXPECT_EQ(rows[5],
              channel(6) + "|EU0010" + issue + '|' + GetString(Text::Inhibited) + "|100|2|10|0");
    EXPECT_EQ(rows[8], channel(10) + "|KW0500" + issue + '|' + enabled + "|1|3|0.5|0");
    EXPECT_TRUE(shows("Shape1(8)") && !shows("Shape1(7)"));

    run();
    insert(10);
    EXPECT_TRUE(totals_become({"GB|0", "EU|0", "KW|0.5"}));
}

INSTANTIATE_TEST_SUITE_P(, CcTalkModes, testing::Combine(testing::Range(0, 3), testing::Bool()));

TEST_F(CcTalkSearch, WithNoDeviceTheWindowClosesAndTheMenusReturn) {
    device().add_fault({.kind = FaultKind::Silence});
    const when searching(
        [] {
            const QWidget* wait = open_window("frmcctWait");
            return wait && text_of(wait, "Label1") == GetString(Text::SearchingUnencrypted16Bit);
        },
        [] { screenshot(open_window("frmcctWait"), "cctalk-wait"); });
    expect_closed_with(Text::NoCommunicationToCctalkDevice);
}

TEST_F(CcTalkSearch, APortThatWillNotOpenEndsTheSearchWithTheReason) {
    device().unplug();
    expect_closed_with(Text::NoCommunicationToCctalkDevice);
    EXPECT_TRUE(prompts.has_said("\n"));
    session().ComPort = kPort + 1;
    expect_closed_with(Text::UploadErrorOpeningPort);
}

TEST_F(CcTalkSearch, ABadStoredKeySendsNothingAndKeepsTheLogSettings) {
    settings().set_text(setting::kCctLogEnable, "LOG ENABLE");
    settings().set_text(setting::kCctLogFile, "/kept.log");
    for (const char* key : {"", "12345", "12345A"}) {
        prompts.messages.clear();
        secrets().set_text(secret::kCcTalkCode, key);
        expect_closed_with(Text::InvalidEncryptionKey);
    }
    EXPECT_EQ(device().count({}), 0);
    EXPECT_EQ(settings().text(setting::kCctLogEnable), "LOG ENABLE");
    EXPECT_EQ(settings().text(setting::kCctLogFile), "/kept.log");
}

TEST_F(CcTalkSearch, ADesDeviceNeedsTheStoredKey) {
    validator([](Validator& bills) {
        bills.des = true;
        bills.des_key = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE};
    });
    const auto expect_unusable = [&](Text message) {
        prompts.messages.clear();
        open();
        EXPECT_THAT(prompts.said(), ElementsAre(GetString(message)));
        EXPECT_FALSE(found().loadok || find(tool, "bttnRun")->isEnabled());
        close();
    };
    expect_unusable(Text::WrongDesKey);
    device().add_fault({.kind = FaultKind::Refusal, .command = {110}, .times = 1});
    expect_unusable(Text::WrongDesKey);
    // An acknowledgement alone does not get past the channels' challenges.
    device().add_fault({.kind = FaultKind::Refusal, .command = {110}, .times = 1, .reply = {0}});
    expect_unusable(Text::DesEncryptionFailed);

    secrets().set_text(secret::kCcTalkDesKey, "1032547698badcfe");
    open();
    EXPECT_TRUE(found().loadok);
}

TEST_F(CcTalkSearch, CurrenciesThatDoNotFitAreReportedAndTheRestIsRead) {
    validator([](Validator& bills) {
        bills.des = true;
        bills.path.scalings["EU"].exponent = 10;
        bills.path.bills.insert({{11, {"US", 1}}, {12, {"JP", 10}}, {13, {"JP", 20}}});
    });
    open();
    const QString message = GetString(Text::CurrencyLeftOut);
    EXPECT_THAT(prompts.said(), ElementsAre(message + " EU", message + " JP"));
    EXPECT_THAT(rows_of(tool, "lvlTotals"), ElementsAre("GB|0", "KW|0", "US|0"));
    run();
    insert(13);
    EXPECT_TRUE(eventually([&] {
        return rows_of(tool, "lvChannel").back() ==
               channel(13) + "|JP0020|" + GetString(Text::Enabled) + "||||1";
    }));
}

TEST_F(CcTalkSearch, AShortReplyIsNotCompletedFromTheOneBefore) {
    device().add_fault(
        {.kind = FaultKind::ShortReply, .command = {157, 2}, .times = 1, .length = 3});
    open();
    EXPECT_TRUE(rows_of(tool, "lvChannel")[1].startsWith(channel(3) + '|'));
}

}  // namespace
}  // namespace tessmark::test
