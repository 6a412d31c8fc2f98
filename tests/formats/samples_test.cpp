// The simulator's sample files are generated without any of the code under test.

#include "simulator/samples/samples.h"

#include "format_test.h"
#include "formats/datasets/zt_dataset.h"
#include "formats/fg5_package.h"
#include "formats/latin1.h"
#include "formats/merge_file.h"

namespace tessmark::test {
namespace {

class Samples : public FormatTest {
protected:
    /// "model:version" of each member, all of which must pass their checksums.
    std::vector<std::string> facts_of(ByteView bytes) {
        EXPECT_TRUE(group.OpenArray(bytes));
        std::vector<std::string> facts;
        for (int i = 1; i <= group.NumFiles(); ++i) {
            PRVDownloadFile& file = *group.DownloadFile(i);
            EXPECT_TRUE(file.CheckChecksum());
            EXPECT_TRUE(!file.Dataset() || file.Dataset()->ValidChecksum());
            facts.push_back(file.validator() + ":" + file.Version());
        }
        return facts;
    }

    const sim::Files files = sim::samples::all();
    PRVMergeFile group{context};
};

TEST_F(Samples, EachOpensWithTheRightFacts) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"ZR3.zr3", {": 02.19-040 GXP04"}},
        {"ZR4.zr4", {": 02.19-040 GXP04"}},
        {"ZR5.zr5", {"ZR5:ZR5 03.27-040 GXP04"}},
        {"ZR60.zr60", {"ZR60:ZR60 03.27-040 GXP04"}},
        {"ZR4.cr3", {"ZR4:EUR01002"}},
        {"ZR5.cr5", {"ZR5:EUR01902"}},
        {"ZR60.cr5", {"ZR60:EUR01A02"}},
        {"ZT60.zt1", {"ZT60:EUR01302_ZT00604101507000"}},
        {"ZR61.zt1", {"ZTx:EUR01B02_ZR6133204GXP040"}},
        {"Merged.dl1", {"ZR3:EUR01002", "ZR4:EUR01002", "ZR4:EUR01002"}},
        {"Group.FG3",
         {"ZR5:ZR5 03.27-040 GXP04", "ZR5:ZR5 03.27-040 CCT04", "ZR60:ZR60 03.27-040 GXP04",
          "ZR60:ZR60 03.27-040 CCT04", "ZR60s:ZR60s 03.27-040 GXP04"}},
        {"Group.FG4",
         {"ZT30:EUR01202_ZT00304101507000", "ZT60:EUR01302_ZT00604101507000",
          "ZT120:EUR01502_ZT01204101507000", "ZR800:EUR01602_ZR08004101507000"}},
    };
    for (const auto& [name, facts] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(facts_of(files.at(name)), facts);
    }
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Samples, DatasetsShowTheirNotesAndAreWrittenBackUnchanged) {
    const auto check = [this](DownloadDS& dataset, const Bytes& file) {
        EXPECT_EQ(dataset.CountryCode() + dataset.DatasetIssue(), "EUR02");
        EXPECT_EQ(dataset.NumberOfFaces(), 8);
        EXPECT_EQ(dataset.HighestChannel(), 4);
        EXPECT_EQ(dataset.ValuePerChannel(4) * dataset.ValueMultiplier(), 50);
        EXPECT_EQ(latin1::trimmed(dataset.FaceName(8)), "EUR50 BACK");
        EXPECT_EQ(dataset.FaceChannel(8), 4);
        EXPECT_EQ(dataset.FacePulses(8), 50);
        EXPECT_EQ(dataset.MDBCountryCode(), "1978");
        EXPECT_EQ(dataset.CCTCurrency(0), "EU");
        EXPECT_EQ(dataset.CCTMultiplier(0), 100);
        dataset.ResetChecksum();
        EXPECT_EQ(differences(written(dataset), file), "");
    };
    const Bytes spf = sim::samples::cr3(sim::Model::ZR4, {}, sim::samples::FaceFormat::Spf);
    for (const Bytes& file :
         {files.at("ZR3.cr3"), spf, files.at("ZR5.cr5"), files.at("ZT60.zt1")}) {
        ASSERT_TRUE(group.OpenArray(file));
        SCOPED_TRACE(group.SelectedDownload()->validator());
        check(*group.SelectedDownload()->Dataset(), file);
    }
    ZTDataset alone(context);
    ASSERT_TRUE(alone.OpenArray(files.at("ZT60.czt")));
    check(alone, files.at("ZT60.czt"));
}

TEST_F(Samples, ThePackageServesEveryZR60) {
    using ExtractFG5::PartKind;
    const struct {
        int unit_code;
        PartKind kind;
        Bytes part;
    } cases[] = {
        {0, PartKind::Firmware, files.at("ZR60.zr60")},
        {21, PartKind::Firmware, files.at("Group.FG3")},
        {21, PartKind::CurrencyDataset, files.at("ZR60.cr5")},
        {35, PartKind::Firmware, sim::samples::zt1({sim::Model::ZR60, 35})},
    };
    const Bytes& package = files.at("Group.FG5");
    ASSERT_TRUE(ExtractFG5::CheckModel(package, "ZR60"));
    const PrivateFolder folder;
    prompts.choices = {0};
    for (auto [unit_code, kind, part] : cases) {
        const QString path = ExtractFG5::ExtractComponent(
            package, ExtractFG5::DeviceCode("ZR60", unit_code), kind, folder, prompts);
        EXPECT_EQ(differences(read_file(path), part), "") << unit_code;
    }
}

}  // namespace
}  // namespace tessmark::test
