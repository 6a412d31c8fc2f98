/*
 * Pins down the option rules without a window or a device. Most tests start from validator(),
 * which lays out a record and a channel area for a firmware text and decodes them, since the
 * firmware decides which options exist and where bytes lie. Tests then change entries or channels
 * and look at the bytes that come out, or compare a yes-or-no answer at the edges of a range.
 */
#include <gmock/gmock.h>

#include "options/note_validator/channel_edits.h"
#include "options/note_validator/entry_rules.h"
#include "options/note_validator/option_image.h"
#include "options/note_validator/pulse_train.h"
#include "support/printers.h"

namespace tessmark::zr {
namespace {

using testing::ElementsAre;

/// A validator with five faces, on the channels 1, 1, 2, 2 and 5.
ValidatorOptions validator(const QString& firmware,
                           const std::function<void(ByteEditor)>& fill_record = {}) {
    ValidatorOptions options;
    options.firmware = {family_of(firmware), firmware};
    options.OptionRecord[17] = 5;
    if (fill_record) {
        // Must come before decode_memory, or the entries would not reflect these bytes.
        fill_record(ByteEditor(options.OptionRecord));
    }
    options.ChannelAreaRead.assign(256, 0xEE);
    // Faces lie in 32-byte slots, counted backwards within each 128-byte block. Faces 1 to 4
    // therefore start at 96, 64, 32 and 0, and face 5 at 128 + 96 = 224. The channel byte is at
    // offset 26 of a slot for newer firmware and at 24 otherwise; the 0xEE filler makes an
    // untouched byte easy to recognise.
    for (const auto& [start, channel] : {std::pair{96, 1}, {64, 1}, {32, 2}, {0, 2}, {224, 5}}) {
        options.ChannelAreaRead[start + (options.firmware.is_newer() ? 26 : 24)] = channel;
    }
    decode_memory(options);
    return options;
}

Bytes bytes_at(ByteView bytes, int offset, int count) {
    return bytes.slice(offset, count).to_bytes();
}

TEST(ZrFirmware, TheVersionTextSetsTheModelApart) {
    // Both texts have the same length, but ZR60 takes four characters for its name and leaves one
    // digit for the major version: 0323 reads as 03.23, 323 as 3.23. A text that ends after the
    // model gives version 0.
    EXPECT_EQ(Firmware(Family::Newer, "ZR5032304CCT040").version_text(), "ZR5 03.23 04 CCT 040");
    EXPECT_EQ(Firmware(Family::Newer, "ZR6032304CCT040").version_text(), "ZR60 3.23 04 CCT 040");
    EXPECT_EQ(Firmware(Family::Newer, "ZR5").FirmwareVersion, 0);
}

TEST(ZrFeatures, FollowVersionAndVariant) {
    using Gate = std::function<bool(const Features&)>;
    // Wraps an index in a Gate, so that array elements can stand in the same table as the plain
    // members of Features.
    const auto flag = [](Flag which) -> Gate {
        return [which](const Features& has) { return has.flags[which]; };
    };
    const auto mdb = [](MdbOption which) -> Gate {
        return [which](const Features& has) { return has.mdb_options[which]; };
    };
    // A firmware just without the feature, and one just with it.
    const std::vector<std::tuple<Gate, QString, QString>> gates{
        {&Features::flag_byte, "ZR5031804GXP030", "ZR5031904GXP001"},
        {&Features::unit_code_query, "ZR5031904GXP040", "ZR5032004GXP001"},
        {&Features::address_query, "ZR5031904GXP025", "ZR5031904GXP026"},
        {&Features::address_query, "ZR5031904GXP028", "ZR5032004GXP028"},
        {&Features::address_query, "ZR5031004GXPP01", "ZR5031904GXP030"},
        {&Features::gxp_address, "ZR5031804GXP030", "ZR5031904GXP029"},
        {&Features::gxp_address, "ZR4021704GXP040", "ZR5031004GXPP01"},
        {flag(kNoCcTalkEncryption), "ZR5031904CCT026", "ZR5031904CCT027"},
        {flag(kNoCcTalkEncryption), "ZR4021704CCT040", "ZR5031004CCTP01"},
        {flag(kNoEscrowRejectDetection), "ZR5031904GXP039", "ZR5031904GXP040"},
        {flag(kNoEscrowRejectDetection), "ZR3011604GXP024", "ZR3011604GXP025"},
        {flag(kNoEscrowRejectDetection), "ZR3021604GXP024", "ZR3021704GXP024"},
        {flag(kCreditOnRollerExit), "ZR5032504GXP040", "ZR6031904GXP040"},
        {flag(kCreditOnRollerExit), "ZR3021704GXP040", "ZR4011604GXP040"},
        {flag(kCreditAfterJam), "ZR3021504GXP040", "ZR3021604GXP040"},
        {flag(kNoPollTimeout), "ZR5031804CCN040", "ZR5031904ID3040"},
        {&Features::checksum_choice, "ZR5031904CCT040", "ZR5032004CCT040"},
        {&Features::des_switch, "ZR5032404CCT040", "ZR5032504CCT040"},
        {&Features::des_switch, "ZR6032304CCT040", "ZR6032404CCT040"},
        {&Features::sio, "ZR5032104SIO040", "ZR5032204SIO040"},
        {&Features::part_number, "ZR5032504ID3040", "ZR5031904CCN040"},
        {&Features::currency_controls, "ZR5032504CCN040", "ZR5031904CCT040"},
        {&Features::currency_controls, "ZR3021004CCT040", "ZR3020004CCT040"},
        {&Features::channel_texts, "ZR3020004CCT040", "ZR3020104CCT040"},
        {&Features::stacker_retry, "ZR3011204GXP040", "ZR3011304GXP040"},
        {&Features::stacker_retry, "ZR6032504GXP040", "ZR5032504GXP040"},
        {mdb(kMdbNoResetAfterJams), "ZR5032503MDB040", "ZR5032510MDB040"},
        {mdb(kMdbPollTimeout), "ZR5032204MDB040", "ZR5032304MDB040"},
    };
    // The version is not the only gate, so the second text is not always the later one:
    // part_number is missing with ID3 at 03.25 but there with CCN at 03.19.
    for (const auto& [gate, without, with] : gates) {
        EXPECT_FALSE(gate(validator(without).has)) << without.toStdString();
        EXPECT_TRUE(gate(validator(with).has)) << with.toStdString();
    }
}

TEST(ZrRecord, FieldsThatWereNotLoadedKeepTheirBytes) {
    // The multipliers decode as zeros although 0x77 fills bytes 540 to 659, apart from byte 640. A
    // build that wrote those decoded zeros back would destroy the filler and fail both
    // comparisons.
    const auto fill = [](ByteEditor bytes) {
        bytes.set_u8(43, 0xFF);
        bytes.fill(540, 120, 0x77);
        bytes.set_u8(640, 0);
    };
    const ValidatorOptions options = validator("ZR6032504CCT040", fill);
    EXPECT_THAT(options.entries.CurrencyMultipliers, ElementsAre(0, 0, 0));
    EXPECT_EQ(build_record(options, Destination::Device), options.OptionRecord);
    EXPECT_EQ(build_record(options, Destination::File), options.OptionRecord);
}

TEST(ZrRecord, NumbersGoBackInTheirOwnWidthAndOrder) {
    // The upper half, 0xFFFF, is the multiplier in bytes 28 and 29; the lower half is the country
    // code in bytes 30 and 31, shown as the hexadecimal digits 05A0.
    const auto erased_multiplier = [](ByteEditor bytes) { bytes.set_be32(28, 0xFFFF05A0); };
    EXPECT_EQ(validator("ZR4021704MDB040", erased_multiplier).entries.MDBValueMultiplier, "65535");
    ValidatorOptions options = validator("ZR5032504MDB040", erased_multiplier);
    Entries& entries = options.entries;
    EXPECT_EQ(entries.MDBCountryCode, "05A0");
    entries.ValueMultiplier = "4096";
    entries.ValuePerChannel[0] = "&H1F";
    entries.ValuePerChannel[4] = "12.5";
    entries.MDBOptionBits = {true, false, true, false, true};
    const Record built = build_record(options, Destination::Device);
    // "&H1F" is read as hexadecimal and gives 31, and "12.5" is stored as 12.
    EXPECT_THAT(bytes_at(built, 1, 5), ElementsAre(31, 0, 0, 0, 12));
    // 4096 is 0x001000 and fills the three bytes from 19. The option bits 0, 2 and 4 add up to 1 +
    // 4 + 16 = 0x15 in byte 23.
    EXPECT_THAT(bytes_at(built, 18, 6), ElementsAre(5, 0x00, 0x10, 0x00, 0, 0x15));
    // On this model the erased multiplier comes back as 0xFF36, not 0xFFFF, and the country code
    // next to it keeps its bytes.
    EXPECT_THAT(bytes_at(built, 28, 4), ElementsAre(0xFF, 0x36, 0x05, 0xA0));
    // The same entries give a different byte for a file: bit 4 is left out, so 0x15 becomes 0x05.
    EXPECT_EQ(build_record(options, Destination::File)[23], 0x05);

    // One more than two bytes can hold, which must throw instead of wrapping to 0.
    entries.MDBValueMultiplier = "65536";
    EXPECT_THROW(build_record(options, Destination::Device), RuntimeError);
}

TEST(ZrRecord, OptionsThatAreNotOfferedSetTheirFlags) {
    // No entry is edited, so the differences come from the firmware text: 0x1C is bits 2, 3 and 4,
    // while 0x0F is bits 0 to 3.
    for (const auto& [firmware, flags] : {std::pair{"ZR5031904GXP001", 0x1C},
                                          {"ZR6032504CCT040", 0x08},
                                          {"ZR3011004GXP001", 0x0E},
                                          {"ZR4011004GXP001", 0x0F}}) {
        EXPECT_EQ(build_flags(validator(firmware)), flags) << firmware;
    }
}

TEST(ZrEntries, AddressesAreChecked) {
    // Accepted are 0, 1 and 80 to 95, tested at both edges; a fraction such as 80.4 does not spoil
    // an entry.
    for (const char* text : {"0", "1", "80", "95", "0.5", "80.4"}) {
        EXPECT_TRUE(is_gxp_address(text)) << text;
    }
    for (const char* text : {"2", "79", "96", "abc", ""}) {
        EXPECT_FALSE(is_gxp_address(text)) << text;
    }
    EXPECT_TRUE(is_cctalk_address("254"));
    EXPECT_FALSE(is_cctalk_address("255"));
}

TEST(ZrChannels, AMoveTakesTheCcTalkTextAlong) {
    struct Case {
        const char* target;
        const char* source_after;
        const char* target_after;
    };
    // Texts are 30 bytes apart, so channel 1 has its text at 68 and channel 3 at 128. Normally the
    // target takes EU0010A and the source is left with EU0000A, whether the target was empty, held
    // another text or already held EU0000A. With EU0005A in the target it is the reverse: the
    // source keeps its text and the target gets EU0000A.
    for (const Case& move : {Case{"", "EU0000A", "EU0010A"},
                             {"EU0020A", "EU0000A", "EU0010A"},
                             {"EU0000A", "EU0000A", "EU0010A"},
                             {"EU0005A", "EU0010A", "EU0000A"}}) {
        ValidatorOptions options = validator("ZR5032504CCT040", [&](ByteEditor bytes) {
            bytes.set_text(68, 7, "EU0010A");
            bytes.set_text(128, 7, move.target, '\0');
        });
        ASSERT_EQ(move_channel(options, 1, 3), Move::Done);
        EXPECT_EQ(ByteView(options.OptionRecord).text(68, 7), move.source_after);
        EXPECT_EQ(ByteView(options.OptionRecord).text(128, 7), move.target_after);
        EXPECT_THAT(ChannelList(options), ElementsAre(2, 3, 5));
    }
}

TEST(ZrChannels, RestoringGivesInhibitedFacesTheSecurityOfTheFirmware) {
    for (const auto& [firmware, security] :
         {std::pair{"ZR3019004GXP040", 110}, {"ZR3020104GXP040", 0}}) {
        ValidatorOptions options = validator(firmware);
        inhibit_channel(options, 5);
        restore_channel(options, 5);
        // Channel 1 was never inhibited, so restoring it must leave the 0xEE filler in its
        // security, while face 5 gets the value of its firmware.
        restore_channel(options, 1);
        EXPECT_EQ(options.FaceTable[4].FaceSecurity, security);
        EXPECT_EQ(options.FaceTable[0].FaceSecurity, 0xEE);
    }
}

TEST(ZrChannels, AnErasedFaceCountListsNothing) {
    ValidatorOptions options = validator("ZR5032504GXP040");
    // 255 is what an erased byte holds. The channel area still has its five faces, so the empty
    // list comes from the count alone.
    options.OptionRecord[17] = 255;
    EXPECT_THAT(ChannelList(options), testing::IsEmpty());
}

TEST(ZrOptionImage, HoldsTheRecordAndTheFacesBehindTheProgram) {
    ValidatorOptions options = validator("ZR5032504GXP040");
    set_pulses(options, 5, 300);
    const Bytes image =
        option_image(Bytes(200, 0x11), options.OptionRecord, options, Destination::Device);
    ASSERT_EQ(image.size(), 200U + 0x3000);
    // Bytes 17 to 20 of the program receive 0x3000, the length of what is appended, high byte
    // first; the bytes on either side stay 0x11.
    EXPECT_THAT(bytes_at(image, 16, 6), ElementsAre(0x11, 0, 0, 0x30, 0, 0x11));
    EXPECT_EQ(image[200 + 17], 5);
    // The channel area starts at 0x2F00, so the byte before it is still padding.
    EXPECT_THAT(bytes_at(image, 200 + 0x2EFF, 2), ElementsAre(0, 0xEE));
    // The two 128-byte blocks change places in the image, which puts face 5 at 0x2F00 + 96. Its
    // pulses, 300 = 0x012C, stand at offset 24 and its channel at 26.
    EXPECT_THAT(bytes_at(image, 200 + 0x2F78, 4), ElementsAre(0x01, 0x2C, 5, 0xEE));
    // Face 1 has moved into the last block: 0x2F00 + 128 + 96 + 26 = 0x2FFA.
    EXPECT_EQ(image[200 + 0x2FFA], 1);
}

TEST(ZrOptionImage, TheProgramMustBeWholeAndUndamaged) {
    Bytes program(130);
    ByteEditor(program).set_text(0, 3, "PRV");
    ByteEditor(program).set_be32(7, 2);
    // Byte 16 has to agree with the data that starts at byte 128. The length in bytes 7 to 10 is
    // 2, which makes 130 bytes in all.
    program[16] = program[129] = 0x5A;
    EXPECT_TRUE(is_option_program(program));
    // Lengths of 1 and 3 miss the true size by one in each direction, 0xFF in the top byte makes
    // it huge, and the change at 128 leaves byte 16 out of step with the data.
    for (const auto& [offset, value] :
         {std::pair{0, 0}, {6, int{'b'}}, {10, 1}, {10, 3}, {7, 0xFF}, {128, 1}}) {
        Bytes damaged = program;
        damaged[offset] = value;
        EXPECT_FALSE(is_option_program(damaged)) << offset;
    }
    EXPECT_FALSE(is_option_program(bytes_of("PRV")));
}

TEST(ZrPulseTrain, AlternatesBetweenTheLevels) {
    const QSize picture(2500, 512);
    const auto train = pulse_train(100, 50, picture);
    // One starting point and four points for each of 11 pulses make 45. A unit is two pixels wide
    // here, so the low 100 takes 200 pixels and the high 50 takes 100.
    ASSERT_EQ(train.size(), 45U);
    EXPECT_THAT(std::vector(train.begin(), train.begin() + 5),
                ElementsAre(QPoint(0, 432), QPoint(0, 112), QPoint(100, 112), QPoint(100, 432),
                            QPoint(300, 432)));
    // Two zero widths leave just the starting point. With only the high width at zero, 11 pulses
    // of 200 pixels end at 2200.
    EXPECT_THAT(pulse_train(0, 0, picture), ElementsAre(QPoint(0, 432)));
    EXPECT_EQ(pulse_train(100, 0, picture).back(), QPoint(2200, 432));
}

}  // namespace
}  // namespace tessmark::zr
