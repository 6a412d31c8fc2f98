#include "format_test.h"
#include "formats/datasets/zr3_dataset.h"
#include "formats/datasets/zr5_dataset.h"

namespace tessmark::test {
namespace {

class ZR3Image : public FormatTest {
protected:
    ZR3Dataset dataset{context};
};

TEST_F(ZR3Image, EachChecksumCountsAndIsRestored) {
    for (const int type_code : {1, 3}) {
        for (const int position : {9, 891, 894}) {
            Bytes file = patched(cr3(type_code), position, {0, 0});
            if (position != 9) {
                ByteEditor(file).set_le16(9, slow_crc(ByteView(file).from(128)));
            }
            dataset.OpenArray(file);
            const bool is_unused = type_code == 1 && position == 891;
            EXPECT_EQ(dataset.ValidChecksum(), is_unused) << type_code << " " << position;
            EXPECT_EQ(differences(written(dataset), is_unused ? file : cr3(type_code)), "");
        }
    }
}

TEST_F(ZR3Image, AFaceIsSavedByItsPosition) {
    dataset.OpenArray(cr3(3));
    dataset.SaveFace(2, sandbox.write("face", noise(5000)));
    EXPECT_EQ(read_file(sandbox.file("face")), part_of(cr3(3), 1152 + 1187, 1771));

    dataset.OpenArray(patched(cr3(3), 1152, {56}));
    EXPECT_EQ(error_of([&] { dataset.SaveFace(1, sandbox.file("face")); }), kOverflow);
}

TEST_F(ZR3Image, FailuresAreReported) {
    EXPECT_EQ(error_of([&] { dataset.LongestNote(); }), kOutOfRange);
    EXPECT_FALSE(dataset.OpenFile(sandbox.file("missing")));
    EXPECT_FALSE(dataset.OpenFile(sandbox.write("empty", {})));
    dataset.OpenArray(part_of(cr3(), 0, 16000));
    EXPECT_FALSE(dataset.WriteFile(sandbox.file("short")));

    const Bytes stump = patched(part_of(cr3(), 0, 300), 145, {0});
    dataset.OpenArray(stump);
    EXPECT_EQ(error_of([&] { dataset.MoveChannel(2, 16); }), kOutOfRange);
    EXPECT_EQ(differences(dataset.image(), stump), "");
    dataset.ReplaceRamFile("any");
    EXPECT_THAT(prompts.said(), ElementsAre("Can't do this on zr3/4"));
}

class ZR5Image : public FormatTest {
protected:
    ZR5Dataset dataset{context};
};

TEST_F(ZR5Image, AFaceIsAddedToANewImage) {
    Bytes expected = patched(Bytes(9088), 0, {'P', 'R', 'V', 0, 1, 0, '0', 0, 0, 0, 0, 0x40});
    expected = patched(patched(expected, 23, {0x40, 0, 0x04, 0x1C}), 8345, {0xFF});
    EXPECT_EQ(differences(dataset.image(), expected), "");
    EXPECT_FALSE(dataset.ValidChecksum());

    dataset.AddFace("any", "FIVE", 3, 500);
    expected.resize(12416);
    expected = patched(expected, 8288, latin1_bytes("FIVE                "));
    expected = patched(expected, 8308, {0, 1, 0x23, 0, 1, 0xF4, 3, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    expected = patched(expected, 8320 + 17, {1, 3});
    ByteEditor(expected).set_be32(8320 + 735, 412);
    ByteEditor(expected).set_le16(8320 + 766, slow_crc(Bytes(412)));
    EXPECT_EQ(differences(dataset.image(), expected), "");

    EXPECT_EQ(error_of([&] { dataset.AddFace("any", "TEN", 4, 0x10000); }), kOverflow);
    EXPECT_EQ(differences(dataset.image(), expected), "");
    while (dataset.NumberOfFaces() < 255) {
        dataset.AddFace("any", "MORE", 1, 1);
    }
    EXPECT_EQ(error_of([&] { dataset.AddFace("any", "TOO MANY", 1, 1); }), kOverflow);
    EXPECT_TRUE(dataset.ValidChecksum());
}

TEST_F(ZR5Image, APlainImageIsJudgedByItsFacesAndAnEncryptedOneByTheWholeFile) {
    const Bytes bad_file_crc = patched(cr5(), 27, {0, 0});
    const Bytes bad_face = patched(cr5(), 9200, {0, 0});
    EXPECT_TRUE(dataset.OpenArray(bad_file_crc));
    EXPECT_FALSE(dataset.OpenArray(bad_face));
    EXPECT_FALSE(dataset.OpenFile(sandbox.write("a", bad_face)));
    EXPECT_TRUE(dataset.OpenArray(patched(cr5(), 127, {1})));
    EXPECT_FALSE(dataset.OpenArray(patched(bad_file_crc, 127, {1})));
    EXPECT_TRUE(dataset.OpenFile(sandbox.write("b", patched(bad_file_crc, 127, {1}))));
    EXPECT_FALSE(dataset.OpenFile(sandbox.write("c", part_of(cr5(), 0, 9000))));
}

TEST_F(ZR5Image, ResealingRestoresEveryCheck) {
    Bytes file = cr5();
    for (const int position : {19, 22, 27, 8420 + 738, 8420 + 766}) {
        file[position] ^= 0x55;
    }
    dataset.OpenArray(file);
    dataset.ResetChecksum();
    EXPECT_EQ(differences(written(dataset), cr5()), "");
}

TEST_F(ZR5Image, ANewRamFileMovesTheDatasetPart) {
    dataset.OpenArray(cr5());
    EXPECT_NE(error_of([&] { dataset.ReplaceRamFile(sandbox.write("ram", {})); }), 0);
    dataset.ReplaceRamFile(sandbox.write("ram", noise(200)));
    EXPECT_EQ(dataset.RamFileLength(), 200);
    EXPECT_EQ(dataset.image()[16], ByteView(noise(200)).xor_sum());
    EXPECT_EQ(
        differences(dataset.image().from(128), joined({noise(200), part_of(cr5(), 228, 12288)})),
        "");

    dataset.SaveFace(2, sandbox.file("face"));
    EXPECT_EQ(read_file(sandbox.file("face")), part_of(cr5(), 9188 + 804, 412));
    EXPECT_EQ(error_of([&] { dataset.SaveFace(3, sandbox.file("face")); }), kOutOfRange);
}

TEST_F(ZR5Image, AnEncryptedImageKeepsItsShape) {
    const Bytes file = patched(patched(cr5(), 127, {1}), 27, {0, 0});
    dataset.OpenArray(file);
    dataset.AddFace("any", "FIVE", 1, 1);
    dataset.SaveFace(1, sandbox.file("face"));
    dataset.ReplaceRamFile(sandbox.write("ram", noise(200)));
    dataset.ResetChecksum();
    EXPECT_EQ(differences(dataset.image(), file), "");
    EXPECT_THAT(prompts.said(), ElementsAre("Add Face not possible on encrypted dataset",
                                            "Function not available on encrypted datasets"));
}

}  // namespace
}  // namespace tessmark::test
