#include "formats/datasets/zt_dataset.h"

#include "format_test.h"
#include "formats/datasets/spf_loader.h"
#include "formats/download_file.h"

namespace tessmark::test {
namespace {

class ZTImage : public FormatTest {
protected:
    ZTDataset dataset{context};
};

TEST_F(ZTImage, ResealingRestoresEveryCheckAndKeepsTheRest) {
    Bytes file = czt();
    for (const int position : {3, 338, 363, 397}) {
        file[position] ^= 0x55;
    }
    ASSERT_TRUE(dataset.OpenArray(file));
    EXPECT_EQ(differences(written(dataset), czt()), "");
    EXPECT_EQ(dataset.FaceTolerance(1), 2);
    for (const int face : {0, 3}) {
        EXPECT_EQ(error_of([&] { dataset.set_FaceChannel(face, 1); }), kOutOfRange);
        EXPECT_EQ(error_of([&] { dataset.FaceName(face); }), kOutOfRange);
    }
}

TEST_F(ZTImage, DamagedImagesAreRefused) {
    for (const Bytes& file : {Bytes(), part_of(czt(), 0, 430), patched(czt(), 1, {200, 0}),
                              patched(czt(), 7, {0xFF, 0xFF, 0xFF, 0xFF}),
                              patched(czt(), 336, {0, 0x80}), patched(zt1(), 58, {0xFF})}) {
        EXPECT_FALSE(dataset.OpenArray(file));
    }
    ASSERT_TRUE(dataset.OpenArray(part_of(czt(), 0, 4096)));
    EXPECT_NE(error_of([&] { dataset.WriteFile(sandbox.file("no SPF data")); }), 0);
}

TEST_F(ZTImage, TheOlderFormGainsEmptyCcnetEntries) {
    ASSERT_TRUE(dataset.OpenArray(patched(patched(czt(), 1, {1, 1}), 257, noise(78))));
    EXPECT_EQ(dataset.ConfigTableSize(), 337);
    dataset.AddMathsToGraph(1, 7, 1, 2);
    EXPECT_EQ(part_of(written(dataset), 254, 87),
              joined({Bytes{1, 0, 1, 7, 1, 2}, Bytes(80), Bytes{6}}));
}

TEST_F(ZTImage, TheConfigurationTableGrowsInFrontOfTheCcnetEntries) {
    const Bytes entry{2, 'E', 'U', 'R', 1};
    dataset.set_CCTCurrency(1, "EU");
    dataset.set_CCTChannelValue(3, "EU0020A");
    dataset.SetCCNetInfo(3, 20, 100, 2, 0, "EUR");
    dataset.MoveChannel(3, 1);
    dataset.AddMathsToGraph(0, 7, 1, 2);
    dataset.AddMathsToGraph(13, 8, 3, 4);
    dataset.AddFace("any", "one", 1, 1);
    EXPECT_EQ(dataset.ConfigTableSize(), 355);
    EXPECT_EQ(part_of(written(dataset), 254, 101),
              joined({Bytes{2, 1}, Bytes(12), Bytes{1, 7, 1, 2, 8, 3, 4}, entry, Bytes(75)}));

    dataset.set_DSPTable(21, 9);
    EXPECT_EQ(part_of(written(dataset), 275, 6), joined({Bytes{9}, entry}));
    EXPECT_EQ(dataset.CCNETCurrency(1), "EUR");
    EXPECT_EQ(error_of([&] { dataset.set_ConfigTableSize(32768); }), kOverflow);

    // The name table and the QT table take 49 bytes.
    for (const auto& [tables, spf_start] : {std::pair{8191, 8192U}, {8192, 12288U}}) {
        dataset.set_ConfigTableSize(tables - 49);
        EXPECT_EQ(ByteView(written(dataset)).le32(15), spf_start);
    }
}

TEST_F(ZTImage, AnEmptyFaceIsAddedToANewImage) {
    dataset.AddFace("any", "one", 3, 500);
    Bytes expected(8192);
    ByteEditor image(expected);
    image.set_bytes(0, Bytes{5, 0x4F, 1, 0, 0,    'D', 'S', 0x4F, 1, 0, 0, 0x61,
                             1, 0,    0, 0, 0x10, 0,   0,   1,    0, 0, 26});
    image.set_u8(29, 1);
    image.set_u8(41, 3);
    image.set_bytes(84, Bytes{1, 255, 0, 0, 1, 3});
    image.set_bytes(238, Bytes{1, 0, 0, 0, 0, 0, 0, 8, 0, 0, 255, 255, 255, 255, 50, 32});
    image.set_le16(3, slow_crc(image.slice(5, 330)));
    image.set_bytes(
        335, Bytes{6, 18, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 3, 'O', 'N', 'E', 7, 31, 0, 26});
    image.set_le16(338, slow_crc(image.slice(340, 13)));
    image.set_bytes(358 + 14, Bytes{3, 0xF4, 1, 2});
    image.set_le16(358, slow_crc(image.slice(360, 24)));
    image.set_bytes(4096, Bytes{4, 0, 0xFF, 0xFF});
    EXPECT_EQ(differences(written(dataset), expected), "");
}

TEST_F(ZTImage, AMeasuredFaceMustMatchThoseAlreadyThere) {
    dataset.OpenArray(czt());
    EXPECT_EQ(error_of([&] { dataset.AddFace("any", "empty", 3, 1); }), kInvalidCall);
    EXPECT_EQ(differences(written(dataset), czt()), "");

    FaceProfile face{.graphs = 2,
                     .points_per_graph = 4,
                     .sample_count = 1,
                     .shortest_note = 60,
                     .longest_note = 70,
                     .reference = {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    face.samples[0] = {0x11, 0x22, {9, 8, 7, 6, 5, 4, 3, 2, 1}};
    dataset.add_face(face, "ten", 3, 10);
    const Bytes file = written(dataset);
    EXPECT_EQ(part_of(file, 367 + 68 + 2, 32),
              joined({Bytes{2, 60, 70, 1, 0x22, 0, 0, 0, 0, 0x10, 0, 0, 3, 10, 0, 2}, Bytes(8),
                      Bytes{1, 2, 3, 4, 5, 6, 7, 8}}));
    const Bytes sample{0x11, 0, 0, 0, 0x22, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3, 2};
    EXPECT_EQ(ByteView(file).le32(8192), 20U + slow_crc(sample) * 0x10000U);
    EXPECT_EQ(part_of(file, 8196, 16), sample);
    EXPECT_EQ(dataset.LongestNote(), 70);
}

TEST_F(ZTImage, AFullFaceTableCannotBeWritten) {
    const FaceProfile face{.graphs = 18, .points_per_graph = 32};
    for (int count = 0; count < 108; ++count) {
        dataset.add_face(face, "A", 1, 1);
    }
    EXPECT_TRUE(dataset.WriteFile(sandbox.file("fits")));
    dataset.add_face(face, "A", 1, 1);
    EXPECT_EQ(dataset.NumberOfFaces(), 108);
    EXPECT_FALSE(dataset.WriteFile(sandbox.file("too many")));
}

TEST_F(ZTImage, AttachedFirmwareIsRefreshedIntoADownloadFile) {
    dataset.OpenArray(czt());
    ASSERT_TRUE(dataset.AttachFirmwareFile(sandbox.write("firmware", zt_firmware())));
    dataset.set_validator("ZT30");
    EXPECT_EQ(part_of(written(dataset), 228 + 3841, 14), part_of(zt_firmware(), 228 + 3841, 14));
    dataset.set_PulseLowTime(50);
    dataset.set_PulseHighTime(100);
    const Bytes file = written(dataset);

    Bytes expected = joined({zt_firmware(), part_of(file, 4424, 8192)});
    ByteEditor image(expected);
    image.set_u8(5, 11);
    image.set_be32(17, 4196 + 8192);
    image.set_u8(24, 66);
    image.set_bytes(48, bytes_of("USD01005"));
    image.set_be32(58, 4424);
    image.set_bytes(228, joined({part_of(file, 4424, 358), Bytes{1, 0x2C, 1, 2, 0x2D, 1}}));
    image.set_bytes(228 + 3852, Bytes{100, 50, 1});
    image.set_le16(228 + 3843, slow_crc(image.slice(228 + 3845, 122)));
    image.set_le16(27, slow_crc(image.from(128)));
    EXPECT_EQ(differences(file, expected), "");

    PRVDownloadFile download(context);
    ASSERT_TRUE(download.OpenArray(file));
    EXPECT_EQ(download.Dataset()->DefaultFileName(), "USD01005_ZT00604121234000");
    dataset.RemoveFirmwareFile();
    EXPECT_EQ(dataset.FileExtension(), "czt");
    EXPECT_EQ(error_of([&] { dataset.ExtractFirmwareFile(sandbox.file("none")); }), kInvalidCall);
}

TEST_F(ZTImage, ARefusedAttachmentKeepsTheFirmwareHeld) {
    dataset.OpenArray(zt1());
    EXPECT_FALSE(dataset.AttachFirmwareFile(sandbox.write("other", noise(5000))));
    dataset.set_ZTBezelWidth(255);
    EXPECT_FALSE(dataset.AttachFirmwareFile(sandbox.write("firmware", zt_firmware())));
    EXPECT_THAT(prompts.said(), ElementsAre("BEZEL WIDTH NOT SET. CANNOT CREATE DOWNLOAD FILE."));
    dataset.ExtractFirmwareFile(sandbox.file("held"));
    EXPECT_EQ(read_file(sandbox.file("held")), part_of(zt1(), 0, 4424));
}

TEST_F(ZTImage, TablesThatDoNotFitTheSettingsBlockAreNotWritten) {
    dataset.OpenArray(zt1());
    dataset.set_ConfigTableSize(3841 - 29);
    EXPECT_TRUE(dataset.WriteFile(sandbox.file("fits")));
    dataset.set_ConfigTableSize(3841 - 28);
    EXPECT_EQ(error_of([&] { dataset.WriteFile(sandbox.file("a")); }), kOverflow);

    dataset.OpenArray(czt());
    ASSERT_TRUE(
        dataset.AttachFirmwareFile(sandbox.write("short", part_of(zt_firmware(), 0, 4323))));
    EXPECT_EQ(error_of([&] { dataset.WriteFile(sandbox.file("a")); }), kOutOfRange);
    EXPECT_FALSE(Global::FileExists(sandbox.file("a")));
}

}  // namespace
}  // namespace tessmark::test
