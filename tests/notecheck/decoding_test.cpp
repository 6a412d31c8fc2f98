/*
 * Checks how the note check reads a validator's setup reply, its event lists and its firmware
 * text. Most cases start from one small setup, turned into a UnitSetup that supplies channel
 * values to the rows, the counters and the event texts. Replies that contradict themselves must
 * give no setup at all.
 */
#include "notecheck/channels.h"
#include "notecheck/events.h"
#include "services/texts.h"
#include "support/sandbox.h"
#include "support/user.h"

namespace tessmark::notecheck {
namespace {

/// Multiplier 10 and the values 5, 0 and 20, without the fields that follow the channels.
const Bytes kSetup{0xF0, 0, '0', '4', '0', '8', 'E', 'U', 'R', 0, 0, 10, 3, 5, 0, 20, 2, 3, 9};

std::optional<UnitSetup> setup_of(const Bytes& bytes) {
    return usable_setup(GxpReply(bytes));
}

TEST(NoteCheckDecoding, AChannelWithoutAValueHasNoRowAndIgnoresEvents) {
    const UnitSetup setup = setup_of(kSetup).value();
    // Values are multiplied by 10: 5 becomes 50 and 20 becomes 200. Channel 2 has the value 0 and
    // gets no row, but channel 3 keeps its number.
    EXPECT_EQ(channel_log_lines(setup),
              (QStringList{" Ch 1 value  \t50  2", " Ch 3 value  \t200  2"}));
    Channels channels(setup, LinkKind::Plain);
    for (const int number : {0, 2, 3, 17, 255}) {
        channels.credit(number);
    }
    EXPECT_EQ(channels[2].notes, 0);
    EXPECT_EQ(channels[3].notes, 1);
    // Channels 1 and 3 start open as 0b101, so toggling the first leaves 0b100. Channel 2 has no
    // value and no bit.
    EXPECT_EQ(channels.toggled(1), ChannelMask(0b100));
}

TEST(NoteCheckDecoding, AnImpossibleSetupIsRefused) {
    // Three channels need 13 + 3 + 3 = 19 bytes, exactly what kSetup holds, so one byte less is
    // too short.
    EXPECT_FALSE(setup_of({kSetup.begin(), kSetup.end() - 1}));
    Bytes seventeen_channels = kSetup;
    seventeen_channels[12] = 17;
    // Two lists of 17 after 13 bytes need 47, so 60 bytes are enough and the refusal comes from
    // the channel count alone.
    seventeen_channels.resize(60, 1);
    EXPECT_FALSE(setup_of(seventeen_channels));
}

TEST(NoteCheckDecoding, TheEncryptedLinkWordsEventsWithTheirAmounts) {
    const test::Sandbox sandbox;
    const LanguageObject english(sandbox.places().program, "en");
    const UnitSetup setup = setup_of(kSetup).value();
    // Codes that carry a channel take the next byte with them: 0xEF with 3 gives 20 x 10 = 200.
    // 0xEA is taken as the channel of 0xE6 and, being no known channel, leaves the amount blank.
    // The final 0xEE has no byte after it and also gets no amount.
    const Bytes reply{0xF0, 0xEF, 0, 0xEF, 3, 0xE1, 1, 0xE6, 0xEA, 0xE9, 0x42, 0xEE};
    QStringList texts;
    for (const PollEvent event : encrypted_events(reply)) {
        texts << encrypted_event_text(event, setup);
    }
    EXPECT_EQ(texts,
              (QStringList{"", "NOTE READ", "NOTE IN ESCROW EUR 200", "NOTE CLEARED FRONT 50",
                           "FRAUD ATTEMPT ", "UNSAFE JAM", "", "NOTE CREDIT "}));
}

// The prefix decides where the text is split: after ZR60 the digits 330 become 3.30, after ZR5 the
// digits 0325 become 03.25. A text that ends early keeps its separators around empty parts.
TEST(NoteCheckDecoding, FirmwareTextsAreSpacedByFamily) {
    EXPECT_EQ(spaced_device_text("ZR6033004GXP040"), "ZR60 3.30 04 GXP 040 ");
    EXPECT_EQ(spaced_device_text("ZR08004081507000"), "ZR0800 4.08 1507 000 ");
    EXPECT_EQ(spaced_device_text("ZR5032504GXP040"), "ZR5 03.25 04 GXP 040 ");
    EXPECT_EQ(spaced_device_text("ZT00604"), "ZT0060 4.   ");
    EXPECT_EQ(spaced_device_text(""), std::nullopt);
}

}  // namespace
}  // namespace tessmark::notecheck
