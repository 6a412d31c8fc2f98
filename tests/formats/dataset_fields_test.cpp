#include <QFile>

#include "format_test.h"
#include "formats/datasets/zr3_dataset.h"
#include "formats/datasets/zr5_dataset.h"
#include "formats/datasets/zt_dataset.h"

namespace tessmark::test {
namespace {

using namespace std::string_literals;

struct Patch {
    int offset;
    Bytes bytes;
};

/// A write, the only bytes that it may change, and what must then be read.
template <class Dataset>
struct FieldCase {
    const char* name;
    std::function<void(Dataset&)> write;
    std::function<void(const Dataset&)> check;
    std::vector<Patch> patches;
};

// The parameter `arguments` is in brackets: the field's index, if it has one.
#define FIELD_AS(name, arguments, value, read, ...)                                        \
    {                                                                                      \
#name, [](auto& d) { [&](auto... index) { d.set_##name(index..., value); } arguments; }, \
     [](const auto& d) { EXPECT_EQ(d.name arguments, read); }, { \
            __VA_ARGS__                                                                    \
        }                                                                                  \
    }
#define FIELD(name, arguments, value, ...) FIELD_AS(name, arguments, value, value, __VA_ARGS__)
#define BYTE(name, offset) FIELD(name, (), 201, {offset, {201}})
#define ABSENT(name) FIELD_AS(name, (), 1, 0)
#define WRITE_ONLY(call, ...)                                 \
    {                                                         \
#call, [](auto& d) { d.call; }, [](const auto&) {}, { \
            __VA_ARGS__                                       \
        }                                                     \
    }

class DatasetFields : public FormatTest {
protected:
    template <class Dataset>
    void check(const Bytes& file, const std::vector<FieldCase<Dataset>>& cases) {
        for (const auto& field : cases) {
            SCOPED_TRACE(field.name);
            Dataset edited(context);
            edited.OpenArray(file);
            field.write(edited);
            field.check(edited);

            Bytes expected = file;
            for (const Patch& patch : field.patches) {
                expected = patched(expected, patch.offset, patch.bytes);
            }
            if constexpr (std::is_same_v<Dataset, ZTDataset>) {
                // Its bytes can be seen only sealed, so the expected ones are sealed too.
                Dataset reference(context);
                reference.OpenArray(expected);
                EXPECT_EQ(differences(written(edited), written(reference)), "");
            } else {
                EXPECT_EQ(differences(edited.image(), expected), "");
            }
        }
    }

    std::vector<std::unique_ptr<DownloadDS>> one_of_each_family() {
        std::vector<std::unique_ptr<DownloadDS>> all;
        all.emplace_back(std::make_unique<ZR3Dataset>(context))->OpenArray(cr3(3));
        all.emplace_back(std::make_unique<ZR5Dataset>(context))->OpenArray(cr5());
        all.emplace_back(std::make_unique<ZTDataset>(context))->OpenArray(czt());
        return all;
    }
};

TEST_F(DatasetFields, ZR3) {
    // clang-format off
    check<ZR3Dataset>(patched(cr3(53), 152, {0x01, 0x13}), {
        BYTE(ValidatorType, 6), BYTE(PulseLowTime, 128), BYTE(NumberOfFaces, 145),
        BYTE(HighestChannel, 146), BYTE(LongestNote, 154), BYTE(ShortestNote, 155),
        BYTE(WindowSlots, 160), BYTE(MDBDecimalPlaces, 161), BYTE(SlotWidth, 170),
        BYTE(StraightNoteThreshold, 171), BYTE(RatioMultiplier, 172), BYTE(ZR4CheckSlot, 739),
        BYTE(StackerRetryTime, 740), BYTE(FrontCalLevel, 742), BYTE(PulseHighTime, 893),
        FIELD(StackerRetryTime, (), 5),
        FIELD(validator, (), "ZR4", {6, {54}}),
        FIELD_AS(validator, (), "ZR5", "ZR3"),
        FIELD(ValuePerChannel, (16), 9, {144, {9}}),
        FIELD_AS(ValuePerChannel, (17), 9, 0),
        FIELD(ValueMultiplier, (), 100000, {147, {0x01, 0x86, 0xA0}}),
        FIELD(SelfCal, (), true, {152, {0x81}}),
        FIELD(LensTape, (), true, {153, {0x12}}),
        FIELD(BeltHold, (), true, {153, {0x11}}),
        FIELD(FlapStrim, (), true, {153, {0x17}}),
        FIELD(TwistedNotes, (), true, {153, {0x1B}}),
        FIELD(UseRearFlapForPosition, (), true, {153, {0x03}}),
        FIELD(WindowedNotes, (), true, {280, {1}}),
        FIELD(MDBValueMultiplier, (), 0xFF01, {156, {0xFF, 0x01}}),
        FIELD(MDBCountryCode, (), "12AB", {158, {0x12, 0xAB}}),
        FIELD_AS(MDBCountryCode, (), "12A", "0000"),
        FIELD_AS(DatasetCode, (), "chf", "chf     ", {162, latin1_bytes("chf     ")}),
        FIELD_AS(CountryCode, (), "Euro", "Eur", {162, latin1_bytes("Eur")}),
        FIELD_AS(DatasetIssue, (), "7", "07", {169, {'7'}}),
        FIELD(CCTExtendedMode, (), false, {171, {255}}),
        FIELD_AS(CCTChannelValue, (16), "GB005", "GB005\0\0"s, {646, latin1_bytes("GB005")}),
        FIELD(CCTMultiplier, (2), 0x8001, {679, {0x01, 0x80}}),
        FIELD(CCTDecimalPos, (2), 3, {681, {3}}),
        FIELD(CCTCurrency, (2), "E", {709, {'E', ' '}}),
        FIELD_AS(FaceName, (2), "TEN", "TEN" + std::string(17, ' '), {928, latin1_bytes("TEN" + std::string(17, ' '))}),
        FIELD_AS(FacePosition, (2), "C1234", "&h000C1234", {948, {0x34, 0x12, 0x0C, 0}}),
        FIELD_AS(FacePosition, (0), "C1234", "&h"),
        FIELD(FaceChannel, (2), 7, {952, {7}}),
        FIELD(FacePulses, (2), 0x8010, {953, {0x10, 0x80}}),
        FIELD(FaceSecurity, (8), 3, {1147, {3}}),
        WRITE_ONLY(set_FaceName(9, "would lie on face data")),
        FIELD_AS(PulseMultiplier, (), 4, 1),
        FIELD_AS(CCNETPartName, (), "x", "N/A"),
        FIELD_AS(ID003Number, (1), "4", ""),
        FIELD_AS(ID003Country, (), "EU", ""),
        FIELD_AS(ChannelSecurity, (1), 4, 0),
        ABSENT(DatasetHeaderType), ABSENT(CCNETCashboxRemoveTimeout), ABSENT(UserChanged),
        ABSENT(GainDivide), WRITE_ONLY(set_DSPTable(0, 8)), WRITE_ONLY(set_TwistedNoteSlots(6)),
        WRITE_ONLY(SetCCNetInfo(1, 5, 1, 0, 0, "EUR")), WRITE_ONLY(AddFace("any", "TEN", 9, 1)),
    });
    // clang-format on
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(DatasetFields, ZR5) {
    constexpr int C = 8420;
    // clang-format off
    check<ZR5Dataset>(patched(cr5(), C + 24, {0x02, 0x13}), {
        BYTE(DatasetHeaderType, 3), BYTE(ValidatorType, 5), BYTE(PulseLowTime, C),
        BYTE(NumberOfFaces, C + 17), BYTE(HighestChannel, C + 18), BYTE(LongestNote, C + 26),
        BYTE(ShortestNote, C + 27), BYTE(WindowSlots, C + 32), BYTE(MDBDecimalPlaces, C + 33),
        BYTE(SlotWidth, C + 42), BYTE(StraightNoteThreshold, C + 43), BYTE(RatioMultiplier, C + 44),
        BYTE(FrontCalLevel, C + 569), BYTE(CCNETCashboxRemoveTimeout, C + 597),
        BYTE(ZR4CheckSlot, C + 611), BYTE(StackerRetryTime, C + 612), BYTE(PulseHighTime, C + 765),
        FIELD_AS(StackerRetryTime, (), 0, 5),
        FIELD(validator, (), "ZR5", {5, {9}}),
        FIELD_AS(validator, (), "ZT60", "ZR60"),
        FIELD(ValuePerChannel, (16), 9, {C + 16, {9}}),
        FIELD_AS(ValuePerChannel, (0), 9, 0),
        FIELD(ValueMultiplier, (), 0xFF0102, {C + 19, {0xFF, 1, 2}}),
        WRITE_ONLY(set_TwistedNoteSlots(6), {C + 22, {6}}),
        FIELD(WindowedNotes, (), true, {C + 24, {0x03}}),
        FIELD(SelfCal, (), true, {C + 24, {0x82}}),
        FIELD(LensTape, (), true, {C + 25, {0x12}}),
        FIELD(TwistedNotes, (), true, {C + 25, {0x1B}}),
        FIELD(MDBValueMultiplier, (), 0xFF01, {C + 28, {0xFF, 1}}),
        FIELD_AS(MDBCountryCode, (), "348", "0348", {C + 30, {0x03, 0x48}}),
        FIELD_AS(MDBCountryCode, (), "12345", "0000"),
        FIELD_AS(DatasetIssue, (), "7", "07", {C + 40, {'0', '7'}}),
        FIELD(CCTExtendedMode, (), false, {C + 43, {255}}),
        WRITE_ONLY(set_DSPTable(22, 8), {C + 67, {8}}),
        WRITE_ONLY(set_DSPTable(23, 8)),
        FIELD_AS(CCTChannelValue, (2), "EU0010AB", "EU0010A", {C + 98, latin1_bytes("EU0010A")}),
        FIELD(CCTMultiplier, (1), 0x8001, {C + 548, {1, 0x80}}),
        FIELD_AS(CCTMultiplier, (3), 1, 0),
        FIELD(CCTDecimalPos, (1), 2, {C + 550, {2}}),
        FIELD(CCTCurrency, (1), "EU", {C + 579, {'E', 'U'}}),
        FIELD_AS(CCTCurrency, (1), "E", "  "),
        WRITE_ONLY(SetCCNetInfo(0, 0, 0, 0, 2, "EUR"), {C + 594, latin1_bytes("EUR")}),
        WRITE_ONLY(SetCCNetInfo(0, 0, 0, 0, 2, "EURO")),
        FIELD_AS(CCNETPartName, (), " ABC ", "ABC            ", {C + 636, latin1_bytes("ABC            ")}),
        FIELD_AS(ID003Country, (), " EU ", "EU  ", {C + 652, {'E', 'U'}}),
        FIELD(ID003Number, (16), "99", {C + 671, {99}}),
        FIELD_AS(ID003Number, (17), "99", ""),
        FIELD(FaceName, (255), "ABCDEFGHIJKLMNOPQRST", {260, latin1_bytes("ABCDEFGHIJKLMNOPQRST")}),
        FIELD_AS(FaceName, (256), "A", ""),
        FIELD_AS(FacePosition, (3), "65537", "&h00010001", {C - 76, {0, 1, 0, 1}}),
        FIELD_AS(FacePosition, (3), "&H8000", "&h00008000", {C - 74, {0x80}}),
        FIELD(FacePulses, (1), 0x8001, {C - 8, {0x80, 1}}),
        FIELD(FaceChannel, (1), 7, {C - 6, {7}}),
        FIELD(FaceSecurity, (1), 3, {C - 5, {3}}),
        FIELD_AS(PulseMultiplier, (), 4, 1),
        FIELD_AS(ChannelSecurity, (1), 4, 0),
        ABSENT(UserChanged), ABSENT(GainDivide),
    });
    // clang-format on
    ZR5Dataset read_only(context);
    read_only.OpenArray(patched(patched(cr5(), C + 23, {200}), C + 591, {'E', 0x7F, 'R'}));
    EXPECT_EQ(read_only.BDType(), "200");
    EXPECT_EQ(read_only.CCNETCurrency(1) + read_only.CCNETCurrency(3), "E R");
    EXPECT_THAT(prompts.said(), ElementsAre("INVALID IDOO3CHANNEL", "INVALID IDOO3CHANNEL"));
}

TEST_F(DatasetFields, ZT) {
    // clang-format off
    check<ZTDataset>(czt(), {
        BYTE(ShortestNote, 20), BYTE(LongestNote, 21), BYTE(UserChanged, 24), BYTE(ValidatorType, 83),
        BYTE(ZTBezelWidth, 85), BYTE(ZTBezelWidthSubType, 86), BYTE(GainDivide, 87),
        BYTE(CCTCountries, 90), BYTE(MDBDecimalPlaces, 232), BYTE(PulseLowTime, 236),
        BYTE(PulseHighTime, 237), BYTE(PulseMultiplier, 238), BYTE(WindowSlots, 239),
        FIELD_AS(PulseMultiplier, (), 0, 1, {238, {1}}),
        WRITE_ONLY(set_ConfigTableHeader(9), {0, {9}}),
        FIELD(NumberOfFaces, (), 1, {19, {1}}, {29, {1}}, {88, {1}}),
        FIELD(HighestChannel, (), 9, {41, {9}}, {89, {9}}),
        FIELD_AS(CountryCode, (), "ch", "CH ", {35, latin1_bytes("CH ")}),
        FIELD_AS(DatasetCode, (), "eur12", "eur12000", {35, latin1_bytes("EUR")},
                 {78, latin1_bytes("12000")}, {341, latin1_bytes("eur12000")}),
        FIELD_AS(DatasetIssue, (), "7", "07", {35, latin1_bytes("USD")}, {78, latin1_bytes("01007")},
                 {348, {'7'}}),
        FIELD(ValueMultiplier, (), 100000, {38, {0x01, 0x86, 0xA0}}),
        FIELD(ValuePerChannel, (16), 9, {57, {9}}, {73, {2}}),
        FIELD(ChannelSecurity, (1), 4, {58, {4}}),
        FIELD_AS(validator, (), "zt120", "ZT120", {83, {14}}),
        FIELD_AS(validator, (), "ZR5", "ZTx", {83, {0}}),
        FIELD_AS(CCTCurrency, (2), "U", "U ", {90, {3}}, {95, {'U', ' '}}),
        FIELD_AS(CCTCurrency, (1), "", "  ", {93, {' ', ' '}}),
        FIELD(CCTMultiplier, (2), 0x8001, {101, {1, 0x80}}),
        FIELD(CCTDecimalPos, (2), 2, {105, {2}}),
        FIELD_AS(CCTChannelValue, (16), "US5", "US5    ", {211, latin1_bytes("US5    ")}),
        FIELD_AS(ID003Country, (), "U\0S\x7F"s, "US ", {218, {'U', 0, 'S', 0x7F}}),
        FIELD(ID003Number, (6), "97", {227, {97}}),
        FIELD(ID003Number, (8), "98", {234, {98}}),
        FIELD_AS(ID003Number, (9), "98", ""),
        FIELD_AS(MDBCountryCode, (), "1A", "001A", {229, {0x1A}}),
        FIELD(MDBValueMultiplier, (), 0x8001, {230, {1, 0x80}}),
        WRITE_ONLY(set_SPFArraySize(250), {243, {250, 0, 2, 1}}),
        FIELD(NumGraphs, (), 1, {243, {4, 0, 12, 0, 1}}),
        FIELD(LengthNormalisationValue, (), 3, {243, {6, 0, 14, 0}}, {253, {3}}),
        WRITE_ONLY(SetGraphConfig(1, 2, 3, 4), {248, {1, 2, 3, 4}}),
        WRITE_ONLY(set_MaxDataPoint(60), {252, {60}}),
        WRITE_ONLY(SetCCNetInfo(16, 25, 100, 2, 0, "USD"), {330, {2, 'U', 'S', 'D', 1}}),
        WRITE_ONLY(SetCCNetInfo(16, 25, 100, 2, 0, "US")),
        FIELD(FaceChannel, (2), 7, {411, {7}}),
        FIELD(FacePulses, (2), 0x8001, {412, {1, 0x80}}),
        FIELD(FaceTolerance, (2), 0, {414, {255}}),
        FIELD(FaceSecurity, (2), 3, {415, {3}}),
        FIELD_AS(FaceSecurity, (0), 3, 0),
        FIELD_AS(FaceName, (2), "TEN", "FIVE"),
        FIELD_AS(FacePosition, (1), "1", ""),
        FIELD_AS(DatasetHeaderType, (), 1, 5),
        FIELD_AS(SelfCal, (), false, true),
        FIELD_AS(CCTExtendedMode, (), false, true),
        FIELD_AS(CCNETPartName, (), "x", ""),
        ABSENT(SlotWidth), ABSENT(StraightNoteThreshold), ABSENT(RatioMultiplier),
        ABSENT(StackerRetryTime), ABSENT(FrontCalLevel), ABSENT(WindowedNotes), ABSENT(LensTape),
        ABSENT(BeltHold), ABSENT(FlapStrim), ABSENT(TwistedNotes), ABSENT(UseRearFlapForPosition),
        ABSENT(ZR4CheckSlot), ABSENT(CCNETCashboxRemoveTimeout),
        WRITE_ONLY(set_TwistedNoteSlots(6)), WRITE_ONLY(ReplaceRamFile("any")),
    });
    // clang-format on
    EXPECT_THAT(prompts.said(),
                ElementsAre("Error : Invalid ID003 Channel", "Error : Invalid ID003 Channel",
                            "Can't change the face name"));
}

TEST_F(DatasetFields, WhatWouldLoseDataIsRefusedAndChangesNothing) {
    for (const auto& dataset : one_of_each_family()) {
        SCOPED_TRACE(dataset->FileExtension());
        const Bytes before = written(*dataset);
        EXPECT_EQ(error_of([&] { dataset->set_ValueMultiplier(0x1000000); }), kOverflow);
        EXPECT_EQ(error_of([&] { dataset->set_MDBValueMultiplier(0x10000); }), kOverflow);
        EXPECT_EQ(error_of([&] { dataset->set_FacePulses(1, -1); }), kOverflow);
        EXPECT_EQ(error_of([&] { dataset->MoveChannel(1, 256); }), kOverflow);
        EXPECT_EQ(error_of([&] { dataset->MoveChannel(1, 17); }), kOutOfRange);
        EXPECT_EQ(error_of([&] { dataset->MoveChannel(1, 0); }), kOutOfRange);
        EXPECT_NE(error_of([&] { dataset->set_MDBCountryCode("12G4"); }), 0);
        dataset->MoveChannel(1, 1);
        EXPECT_EQ(differences(written(*dataset), before), "");
    }
}

TEST_F(DatasetFields, AChannelMovesWithItsDataAndFacesAndSurvivesASave) {
    for (const auto& dataset : one_of_each_family()) {
        SCOPED_TRACE(dataset->FileExtension());
        const int value = dataset->ValuePerChannel(2);
        dataset->set_CCTChannelValue(2, "EU0010A");
        dataset->set_ID003Number(2, "98");
        const std::string id003 = dataset->ID003Number(2);
        dataset->MoveChannel(2, 8);
        dataset->InhibitChannel(8, true);
        dataset->ResetChecksum();

        ASSERT_TRUE(dataset->OpenFile(sandbox.write("saved", written(*dataset))));
        EXPECT_TRUE(dataset->ValidChecksum());
        EXPECT_EQ(dataset->ValuePerChannel(8), value);
        EXPECT_EQ(dataset->ValuePerChannel(2), 0);
        EXPECT_EQ(dataset->CCTChannelValue(8), "EU0010A");
        EXPECT_NE(dataset->CCTChannelValue(2), "EU0010A");
        EXPECT_EQ(dataset->ID003Number(8), id003);
        EXPECT_EQ(dataset->HighestChannel(), 8);
        EXPECT_THAT((std::array{dataset->FaceChannel(1), dataset->FaceChannel(2)}),
                    ElementsAre(1, 8));
        EXPECT_THAT((std::array{dataset->FaceSecurity(1), dataset->FaceSecurity(2)}),
                    ElementsAre(0, 255));

        dataset->set_CCTExtendedMode(false);
        dataset->MoveChannel(8, 3);
        EXPECT_EQ(dataset->CCTChannelValue(3) == "EU0010A", dataset->CCTExtendedMode());
    }
}

TEST_F(DatasetFields, ASaveThatCannotBeSealedLeavesTheOldFile) {
    QFile::remove(sandbox.program_file("table.crc"));
    const QString path = sandbox.write("old", noise(10));
    ZR3Dataset zr3(context);
    zr3.OpenArray(cr3());
    EXPECT_FALSE(zr3.WriteFile(path));
    EXPECT_FALSE(ZR5Dataset(context).WriteFile(path));
    ZTDataset zt(context);
    zt.OpenArray(czt());
    EXPECT_NE(error_of([&] { zt.WriteFile(path); }), 0);
    EXPECT_EQ(read_file(path), noise(10));
}

TEST_F(DatasetFields, TheProposedFileNameCannotLeaveItsFolder) {
    for (const auto& dataset : one_of_each_family()) {
        dataset->set_DatasetCode("../a\\\nbc");
        EXPECT_EQ(dataset->DefaultFileName(), "abc");
    }
}

}  // namespace
}  // namespace tessmark::test
