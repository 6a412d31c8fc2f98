#include <QFileInfo>

#include "format_test.h"
#include "formats/fg5_package.h"
#include "formats/file_groups.h"
#include "formats/merge_file.h"

namespace tessmark::test {
namespace {

using ExtractFG5::PartKind;

class Groups : public FormatTest {
protected:
    /// The extracted file's name and content.
    QString extract(ByteView package, int unit_code, PartKind& kind) {
        const PrivateFolder folder;
        const QString path = ExtractFG5::ExtractComponent(
            package, ExtractFG5::DeviceCode("ZR60", unit_code), kind, folder, prompts);
        if (path.isEmpty()) {
            return {};
        }
        EXPECT_EQ(QFileInfo(path).path(), folder.path());
        return QFileInfo(path).fileName() + " " + read_text(path);
    }

    PRVMergeFile group{context};
};

TEST_F(Groups, EveryKindYieldsItsMembersWhole) {
    const Bytes members[] = {cr3(), zt1(), cr5()};
    const auto& [a, b, c] = members;
    for (const Bytes& file : {joined({a, b, c}), fg3({a, b, c}), fg4({a, b, c})}) {
        ASSERT_TRUE(group.OpenFile(sandbox.write("group", file)));
        ASSERT_EQ(group.NumFiles(), 3);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(differences(group.DownloadFile(i)->FileToDownload(), members[i - 1]), "");
            EXPECT_EQ(written(*group.DownloadFile(i)->Dataset()).size(), members[i - 1].size());
        }
        EXPECT_EQ(group.SelectedDownload(), group.DownloadFile(1));
        EXPECT_FALSE(group.DownloadFile(0) || group.DownloadFile(4));
    }
    const auto second = group.DownloadFile(2);
    EXPECT_EQ(second->offset(), 512 + 16384);
    EXPECT_EQ(second->NumberofInterfaces(), 2);
    EXPECT_EQ(second->Interface(1), "CCT");
}

TEST_F(Groups, TablesAreRead) {
    clsFG3 older;
    ASSERT_TRUE(older.OpenArray(fg3({noise(3), noise(5)})));
    clsFG3Header entry = older.header(1);
    EXPECT_EQ(entry.Firmware + entry.InterfaceVersion + entry.Interface + entry.ModVersion +
                  entry.InterfaceDescription,
              "035212MDB003Vending");
    EXPECT_EQ(entry.HardwareType(), "ZR60SD");
    entry.set_HardwareType("6");
    EXPECT_EQ(entry.HardwareType(), "ZR5");
    EXPECT_EQ(older.FirmwareFile(1).to_bytes(), noise(5));
    EXPECT_TRUE(older.FirmwareFile(2).empty());

    clsFG4 newer;
    ASSERT_TRUE(newer.OpenArray(fg4({noise(3)})));
    EXPECT_EQ(newer.FG4Version(), 1);
    EXPECT_EQ(newer.header(0).Firmware() + "/" + newer.header(0).Dataset(),
              "ZT00604121234000/USD01005");
    EXPECT_EQ(newer.header(0).HardwareType(), 12);
}

TEST_F(Groups, ARefusalKeepsTheMembersBeforeIt) {
    const Bytes file = cr5();
    const std::pair<Bytes, int> cases[] = {
        {noise(100), 0},
        {patched(fg3({file}), 4, {2}), 0},
        {patched(fg4({file}), 4, {2}), 0},
        {fg4({file, noise(200), file}), 1},
        {patched(fg4({file, file}), 256 + 25, {0xFF, 0xFF, 0xFF, 0xFF}), 1},
        {patched(fg3({file, file}), 96 + 79, {0xFF, 0xFF, 0xFF, 0xFF}), 1},
        {joined({file, file, noise(10)}), 2},
    };
    for (const auto& [bytes, members] : cases) {
        EXPECT_FALSE(group.OpenArray(bytes));
        EXPECT_EQ(group.NumFiles(), members);
        EXPECT_EQ(group.Selected(), std::min(members, 1));
    }
    EXPECT_EQ(error_of([&] { group.OpenArray(patched(fg4({}), 5, {1})); }), kOutOfRange);

    const Bytes too_many_interfaces = patched(fg4({file, file}), 256 + 33, {32});
    EXPECT_EQ(error_of([&] { group.OpenArray(too_many_interfaces); }), kOutOfRange);
    EXPECT_EQ(group.NumFiles(), 1);
}

TEST_F(Groups, EntriesMayShareAMemberButNotWithoutLimit) {
    Bytes file = fg4({newer_firmware(9, "ZR5", 1 << 20)});
    const Bytes entry = patched(part_of(file, 128, 128), 25, {0, 0x80});
    for (int copies = 1; copies < 255; ++copies) {
        file.insert(file.begin() + 128, entry.begin(), entry.end());
    }
    EXPECT_FALSE(group.OpenArray(patched(file, 5, {254})));
    EXPECT_THAT(group.NumFiles(), testing::AllOf(testing::Gt(10), testing::Lt(100)));
}

TEST_F(Groups, AFileOfInvalidDatasetsDoesNotBuryTheUserInMessages) {
    Bytes file;
    for (int count = 0; count < 100; ++count) {
        append(file, patched(Bytes(128), 0, {1, 0, 'P', 'R', 'V', 1, 99}));
    }
    EXPECT_FALSE(group.OpenArray(file));
    EXPECT_THAT(prompts.messages.size(), testing::AllOf(testing::Gt(0U), testing::Lt(20U)));
}

TEST_F(Groups, ValidMembersAreCountedAndSelected) {
    int unit = 0;
    ASSERT_TRUE(group.OpenArray(joined({cr5(9), cr5(10), cr5(9)})));
    EXPECT_EQ(group.GetNumberOfValidFiles("ZR5", unit), 2);
    EXPECT_EQ(group.GetValidFile(1, "ZR60", unit), group.DownloadFile(2));
    group.SetSelectedValidFile(2, "ZR5", unit);
    group.SetSelectedValidFile(3, "ZR5", unit);
    EXPECT_EQ(group.Selected(), 3);

    ASSERT_TRUE(group.OpenArray(cr5(9)));
    EXPECT_EQ(group.GetNumberOfValidFiles("ZR60", unit), 1);
    EXPECT_FALSE(group.GetValidFile(1, "ZR60", unit));
}

TEST_F(Groups, APackageYieldsThePartThatSuitsTheDevice) {
    const Bytes package = fg5({{1, 1, 105, "", "ZR6035200MDB003", "a"},
                               {1, 1, 105, "", "ZR6035200XYZ004", "b"},
                               {1, 3, 100, "", "GROUP", "c"},
                               {1, 1, 101, "", "AFTER THE GROUP", "d"},
                               {2, 0, 100, "EUR01001", "", "e"},
                               {2, 0, 100, "../\n\\x", "", "f"},
                               {2, 0, 101, "EUR01003", "", "g"},
                               {4, 0, 106, "USD01005", "ZT00604121234000", "h"}});
    EXPECT_TRUE(ExtractFG5::CheckModel(package, "ZR60"));
    EXPECT_FALSE(ExtractFG5::CheckModel(patched(package, 16, {'5'}), "ZR60"));

    PartKind kind = PartKind::Firmware;
    EXPECT_EQ(extract(package, 0, kind), "GROUP.fg3 c");
    prompts.choices = {1};
    EXPECT_EQ(extract(package, 21, kind), "ZR6035200XYZ004.zr60 b");
    EXPECT_THAT(prompts.last_candidates, ElementsAre("MDB interface (ZR60 3.52 00 MDB 003)",
                                                     "Unknow interface (ZR60 3.52 00 XYZ 004)"));
    EXPECT_EQ(extract(package, 21, kind), "") << "cancelled";
    kind = PartKind::CurrencyDataset;
    EXPECT_EQ(extract(package, 0, kind), "x.cr5 f");
    EXPECT_EQ(extract(fg5({{2, 0, 100, "", "", "i"}}), 0, kind), "part.cr5 i");
    EXPECT_EQ(extract(package, 35, kind), "USD01005_ZT00604121234000.zt1 h");
    EXPECT_EQ(kind, PartKind::ZTPackage);
    EXPECT_TRUE(prompts.messages.empty());

    EXPECT_EQ(extract(package, 0, kind), "");
    EXPECT_TRUE(prompts.has_said(Text::FileNotCompatible));
    EXPECT_EQ(error_of([&] { extract(part_of(package, 0, std::ssize(package) - 1), 35, kind); }),
              kOutOfRange);
}

}  // namespace
}  // namespace tessmark::test
