#include "formats/download_file.h"

#include "format_test.h"
#include "formats/currency_holders.h"

namespace tessmark::test {
namespace {

class DownloadFile : public FormatTest {
protected:
    PRVDownloadFile open(ByteView bytes) {
        PRVDownloadFile file(context);
        EXPECT_TRUE(file.OpenArray(bytes));
        return file;
    }
};

TEST_F(DownloadFile, EachKindIsRecognisedAndEndsWhereItsHeaderSays) {
    const struct {
        Bytes bytes;
        DownloadKind kind;
        const char* model;
        const char* version;
    } cases[] = {
        {cr3(54), DownloadKind::Dataset, "ZR4", "GBP01002"},
        {cr5(9), DownloadKind::Dataset, "ZR5", "EUR01234"},
        {zt1(), DownloadKind::DatasetAndFirmware, "ZT60", "USD01005_ZT00604121234000"},
        {patched(newer_firmware(10, "ZR6035200MDB003X"), 4, {5}), DownloadKind::Firmware, "ZR60s",
         "ZR60s 03.52-003 MDB00"},
        {patched(older_firmware(), 64, {0, 0, 1, 0}), DownloadKind::Firmware, "",
         " 02.14-103 MDB10"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.version);
        PRVDownloadFile file = open(joined({expected.bytes, noise(500)}));
        EXPECT_EQ(file.FileType(), expected.kind);
        EXPECT_EQ(file.validator(), expected.model);
        EXPECT_EQ(file.Version(), expected.version);
        EXPECT_EQ(differences(file.FileToDownload(), expected.bytes), "");
        EXPECT_TRUE(file.CheckChecksum());
        EXPECT_EQ(file.CalcChecksum(), file.FileChecksum());
        EXPECT_TRUE(!file.Dataset() || file.Dataset()->ValidChecksum());

        EXPECT_FALSE(file.OpenArray(ByteView(expected.bytes).slice(0, file.FileSize() - 1)));
        EXPECT_TRUE(file.FileToDownload().empty());
    }
    EXPECT_EQ(open(joined({older_firmware(), Bytes(7)})).FileSize(), 65543);
}

TEST_F(DownloadFile, UnknownAndDamagedFilesAreRefused) {
    for (const Bytes& bytes :
         {noise(300), patched(cr5(), 6, {'b'}), cr5(2), patched(cr5(), 9200, {0, 0}),
          patched(cr3(), 5, {2}), patched(cr3(), 0, {0, 0}), zt_firmware()}) {
        PRVDownloadFile file(context);
        EXPECT_FALSE(file.OpenArray(bytes));
    }
    PRVDownloadFile file(context);
    EXPECT_EQ(error_of([&] {
                  file.OpenArray(patched(cr5(), 17, {0x7F, 0xFF, 0xFF, 0xFF}));
              }),
              kOverflow);
    EXPECT_EQ(error_of([&] { file.OpenArray(part_of(cr5(), 0, 20)); }), kOutOfRange);
    EXPECT_NE(error_of([&] { file.OpenFile(sandbox.file("missing")); }), 0);

    EXPECT_FALSE(file.OpenArray(noise(300)));
    EXPECT_FALSE(file.Dataset()->OpenFile("name"));
    EXPECT_EQ(file.Dataset()->filename(), "name");
    EXPECT_EQ(file.Version(), "");

    EXPECT_EQ(open(cr3(100)).validator(), "");
    EXPECT_THAT(prompts.said(), ElementsAre("INVALID FILE", "INVALID FILE"));
}

TEST_F(DownloadFile, FitsByModelAndUnitCode) {
    const Bytes encrypted = patched(cr5(), 127, {1});
    const struct {
        Bytes bytes;
        const char* model;
        int unit;
        bool fits;
        int unit_afterwards;
    } cases[] = {
        {cr5(), "ZR60", 3, true, 0},       {cr5(), "zr60", 3, false, 3},
        {cr5(), "zr60", 0, true, 0},       {cr5(), "ZR60SD", 3, false, 0},
        {encrypted, "ZR60SD", 3, true, 0}, {encrypted, "ZR5SD", 0, false, 0},
        {zt1(), "ZT60", 12, true, 12},     {zt1(), "ZT60", 11, false, 11},
        {cr3(1), "ZR3", 6, true, 6},       {cr3(51), "ZR4", 10, true, 10},
        {cr3(60), "ZR3", 11, true, 11},    {cr3(53), "ZR3", 10, false, 10},
    };
    for (const auto& test : cases) {
        int unit = test.unit;
        EXPECT_EQ(open(test.bytes).IsValidatorSupported(test.model, unit), test.fits)
            << &test - cases;
        EXPECT_EQ(unit, test.unit_afterwards) << &test - cases;
    }
}

TEST_F(DownloadFile, AWrongChecksumShowsBesideTheComputedOne) {
    struct Progress : ProgressIndicator {
        void set_maximum(std::int64_t maximum) override { calls.push_back(maximum); }
        void set_value(std::int64_t value) override { calls.push_back(value); }
        void set_visible(bool visible) override { calls.push_back(visible ? 1 : 0); }
        std::vector<std::int64_t> calls;
    } progress;
    const Bytes good = newer_firmware(9, "ZR5", 2856);
    PRVDownloadFile file = open(patched(good, 27, {5, 0}));
    EXPECT_FALSE(file.CheckChecksum(progress));
    EXPECT_EQ(file.FileChecksum(), "5");
    EXPECT_EQ(std::stoi(file.CalcChecksum(), nullptr, 16), ByteView(good).le16(27));
    EXPECT_THAT(progress.calls, ElementsAre(3000, 1, 1000, 2000, 0));

    EXPECT_FALSE(open(patched(cr3(), 16000, {0, 0})).CheckChecksum());
}

TEST_F(DownloadFile, FirmwareNamesItsInterfaces) {
    PRVFirmwareFile firmware;
    ASSERT_TRUE(firmware.OpenFile(sandbox.write("a", zt_firmware())));
    EXPECT_EQ(firmware.ShortVersion() + " " + firmware.ModNumber(), "4.12 1234");
    EXPECT_EQ(firmware.NumberofInterfaces(), 2);
    EXPECT_EQ(firmware.Interface(0) + firmware.Interface(2) + firmware.Interface(3), "CCT");

    ASSERT_TRUE(firmware.OpenArray(older_firmware()));
    EXPECT_EQ(firmware.Interface(1) + firmware.Interface(2), "MDB");

    ASSERT_TRUE(firmware.OpenArray(newer_firmware(13, "X")));
    EXPECT_EQ(firmware.validator(), "");
    EXPECT_EQ(error_of([&] { firmware.NumberofInterfaces(); }), kOutOfRange);
    EXPECT_FALSE(firmware.OpenArray(cr5()));
    EXPECT_FALSE(firmware.OpenFile(sandbox.write("b", part_of(older_firmware(), 0, 65300))));
}

TEST(CurrencyHolders, IndexesAreChecked) {
    Dataset dataset;
    dataset.ValuePerChannel[16] = 1;
    EXPECT_EQ(error_of([&] { dataset.ValuePerChannel[17] = 1; }), kOutOfRange);
    EXPECT_EQ(error_of([] { Summary().FaceName[-1].clear(); }), kOutOfRange);
}

}  // namespace
}  // namespace tessmark::test
