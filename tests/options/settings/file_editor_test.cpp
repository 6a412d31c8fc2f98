#include <QFile>

#include "editor_hands.h"
#include "simulator/installation.h"
#include "simulator/samples/samples.h"
#include "support/program/program_test.h"

namespace tessmark::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class FileEditor : public ProgramTest {
protected:
    void SetUp() override { start_with({}); }

    static Bytes sample(std::uint32_t multiplier = 1, const char* version = "1.05") {
        Bytes file = sim::samples::zt1(sim::Model::ZT60, {}, {.multiplier = multiplier});
        ByteEditor(file).set_text(64, 4, version);
        return file;
    }

    void open(const Bytes& file) {
        prompts.paths = {sandbox.write("in.zt1", file)};
        trigger("mnuModifyZTDataset");
        editor = window("frmZTOptions");
    }

    void close(Answer answer = Answer::Cancel) {
        prompts.answers = {answer};
        click(editor, "bttnNav2");
        ASSERT_TRUE(closes("frmZTOptions"));
    }

    Bytes save() {
        prompts.paths = {sandbox.file("out.zt1")};
        click(editor, "bttnSaveDataset");
        return read_file(sandbox.file("out.zt1"));
    }

    /// With the simulator's CRC, which shares nothing with the program's.
    static void expect_sealed(ByteView file) {
        const auto crc = [](ByteView area) { return sim::crc_of(area.to_bytes()); };
        EXPECT_EQ(file.le16(27), crc(file.from(128)));
        const ByteView block = file.slice(file.be32(7) + 3968, 128);
        EXPECT_EQ(block.le16(3), crc(block.slice(5, 122)));
        const ByteView table = file.from(file.be32(58));
        EXPECT_EQ(table.le16(3), crc(table.slice(5, table.le32(7) - 5)));
        const ByteView faces = table.from(table.le32(11));
        for (int face = 0; face < table[19]; ++face) {
            const ByteView record = faces.slice(5 + face * faces.le16(3), faces.le16(3));
            EXPECT_EQ(record.le16(0), crc(record.from(2))) << face;
        }
    }

    QWidget* editor = nullptr;
};

TEST_F(FileEditor, ASaveWithoutEditsChangesOnlyTheMarkerTheFreeCodesAndTheirCrcs) {
    for (const std::uint32_t multiplier : {1, 0}) {
        Bytes expected = sample(multiplier);
        open(expected);
        const Bytes saved = save();
        expect_sealed(saved);
        close();

        const std::uint32_t table = ByteView(expected).be32(58);
        expected[table + 24] = 255;
        ByteEditor(expected).fill(table + 106 + 4 * 7, 12 * 7, ' ');
        for (const std::uint32_t crc : {27U, 28U, table + 3, table + 4}) {
            expected[crc] = saved[crc];
        }
        EXPECT_TRUE(saved == expected);
    }
    EXPECT_THAT(prompts.said(), ElementsAre());
    EXPECT_EQ(settings().text(setting::kZTCurrPath), sandbox.file("in.zt1"));
}

TEST_F(FileEditor, EditsUnderAMultiplierSurviveASave) {
    open(sample());
    QMenu* menu = open_menu(editor, 1);
    EXPECT_FALSE(find<QAction>(menu, "mnuZTChangeCountry")->isEnabled());
    EXPECT_FALSE(find<QAction>(menu, "mnuZtChannel0")->isEnabled());
    EXPECT_EQ(find<QMenu>(menu, "mnuChangeChannel")->title(),
              GetString(Text::EditorChange) + ' ' + channel_node(zt::kFileEditor, 2, "EUR 10", 10) +
                  ' ' + GetString(Text::To) + ':');
    screenshot(menu, "menu");
    close_menu(menu);
    use_menu(editor, 1, "mnuZtChannel6");
    use_menu(editor, 0, "mnuZTChangeDenom");
    enter(editor, "txtSetDenom", "256");
    EXPECT_THAT(prompts.said(),
                ElementsAre("256 " + GetString(Text::OutOfRangeRangeIs) + " [1, 255]"));
    EXPECT_EQ(text_of(editor, "txtSetDenom"), "5");
    enter(editor, "txtSetDenom", "255");
    screenshot(editor, "file");
    type(editor, "txtGXPMult", "1000");
    type(editor, "txtPulse0", "256");
    type(editor, "txtPulse1", "20");
    click_cell(editor, "lvCctMul", 0, 1);
    enter(editor, "txtcctParam", "50");
    press(editor, "lvCctMul", Qt::Key_Right);
    press(editor, "lvCctMul", Qt::Key_Return);
    enter(editor, "txtcctParam", "1");
    click_cell(editor, "lvMDB", 0, 1);
    type(editor, "txtMDB", "840");
    click_cell(editor, "lvMDB", 1, 1);
    EXPECT_FALSE(is_offered(editor, "txtMDB")) << "that click only ends the open edit";
    click_cell(editor, "lvMDB", 1, 1);
    enter(editor, "txtMDB", "9999");
    const Bytes saved = save();
    expect_sealed(saved);
    close();

    sim::State validator({});
    ASSERT_TRUE(sim::install(validator, saved));
    EXPECT_THAT(validator.dataset().values, ElementsAre(255, 0, 20, 50, 0, 0, 10));
    EXPECT_EQ(ByteView(saved).be16(ByteView(saved).be32(58) + 228), 0x0840);
    open(saved);
    EXPECT_THAT(channel_nodes(editor), Contains(channel_node(zt::kFileEditor, 7, "EUR 10000", 10)));
    EXPECT_THAT(rows_of(editor, "lvCct"), Contains("7|EU0010A|50.00"));
    EXPECT_THAT(rows_of(editor, "lvMDB"),
                ElementsAre(GetString(Text::EditorCountryCode) + "|0840",
                            GetString(Text::EditorValueMultiplier) + "|9999",
                            GetString(Text::EditorDecimalPlace) + "|2"));
    EXPECT_EQ(text_of(editor, "txtPulse0") + ' ' + text_of(editor, "txtPulse1"), "100 20");
}

TEST_F(FileEditor, EditsOfFullValuesSurviveASave) {
    open(sample(0));
    EXPECT_FALSE(is_offered(editor, "txtGXPMult"));
    use_menu(editor, 0, "mnuZTChangeDenom");
    type(editor, "txtSetDenom", "300000");
    click_item(tree_root(editor));
    use_menu(editor, 0, "mnuZTChangeCountry");
    enter(editor, "txtSetCountry", "huf");
    use_menu(editor, 0, "mnuZTChangePulses");
    enter(editor, "txtSetPulse", "40000");
    use_menu(editor, 0, "mnuZtChannel15");
    use_menu(editor, 0, "mnuZtChannel16");
    use_menu(editor, 1, "mnuZtChannel16");
    use_menu(editor, 1, "mnuZtChannel17");
    click(editor, "bttnNav2");
    ASSERT_TRUE(says(Text::ConfirmQuitUnsaved));
    const Bytes saved = save();
    expect_sealed(saved);
    close();

    open(saved);
    EXPECT_THAT(channel_nodes(editor),
                ElementsAre(channel_node(zt::kFileEditor, 2, "EUR 10", 10, true),
                            channel_node(zt::kFileEditor, 3, "EUR 20", 20),
                            channel_node(zt::kFileEditor, 4, "EUR 50", 50),
                            channel_node(zt::kFileEditor, 16, "HUF 300000", 40000)));
}

TEST_F(FileEditor, TheVersionOfAFileDecidesWhatIsOffered) {
    Bytes file = sample(1, "1.04");
    const std::uint32_t firmware = ByteView(file).be32(7);
    file[firmware + 4176] = 1;  // GXP alone.
    file[firmware + 3971] ^= 1;
    open(file);
    for (const char* control : {"txtPulse0", "lvCct", "lvMDB", "lvID003"}) {
        EXPECT_FALSE(is_offered(editor, control)) << control;
    }
    EXPECT_THAT(rows_of(editor, "lvInterfaces"), ElementsAre("GXP (Gallix Serial Protocol)"));
    EXPECT_EQ(save()[firmware + 3971], file[firmware + 3971]);
    close();

    file[67] = 0;
    open(file);
    for (const char* control : {"lvCct", "lvMDB", "lvID003"}) {
        EXPECT_TRUE(is_offered(editor, control)) << control;
    }
    EXPECT_FALSE(is_offered(editor, "lvInterfaces"));
    EXPECT_THAT(rows_of(editor, "lvID003"),
                Contains(numbered(zt::kFileEditor.id003_channel, 2) + "|62 62 0A 00"));
}

TEST_F(FileEditor, ADamagedFileGivesAMessageAndCannotBeSaved) {
    expects_error_trap = true;
    const Bytes whole = sample();
    const std::uint32_t table = ByteView(whole).be32(58);
    const auto changed = [&](std::uint32_t offset) {
        Bytes file = whole;
        file[offset] ^= 1;
        return file;
    };
    const auto cut = [&](std::size_t size) { return ByteView(whole).slice(0, size).to_bytes(); };
    for (const auto& [file, message] :
         {std::pair{changed(1), GetString(Text::NotADownloadFile)},
          {changed(table + 5), GetString(Text::ConfigurationDataNotValid)},
          {cut(table + 400), QString("procedure LoadZTFileData")},
          {cut(whole.size() - 1), QString("procedure LoadZTFileData")}}) {
        prompts.messages.clear();
        open(file);
        EXPECT_TRUE(prompts.has_said(message)) << message.toStdString();
        EXPECT_EQ(tree_root(editor), nullptr);
        prompts.paths = {sandbox.file("in.zt1")};
        click(editor, "bttnSaveDataset");
        EXPECT_TRUE(read_file(sandbox.file("in.zt1")) == file);
        close();
    }
}

TEST_F(FileEditor, ASaveThatFailsLeavesTheTargetAndTheEditsUnsaved) {
    expects_error_trap = true;
    open(sample());
    use_menu(editor, 0, "mnuZtChannel16");
    click(editor, "bttnSaveDataset");
    EXPECT_THAT(prompts.said(), ElementsAre()) << "cancelling is no error";
    prompts.paths = {sandbox.file("no such folder/out.zt1")};
    click(editor, "bttnSaveDataset");
    EXPECT_TRUE(prompts.has_said("procedure bttnSaveDataset_Click"));

    QFile::remove(sandbox.program_file("tables.crc"));
    prompts.paths = {sandbox.file("in.zt1")};
    click(editor, "bttnSaveDataset");
    EXPECT_TRUE(prompts.has_said(Text::ErrorOpeningCrcTables));
    EXPECT_TRUE(read_file(sandbox.file("in.zt1")) == sample());

    close(Answer::Yes);
    EXPECT_TRUE(prompts.has_said(Text::ConfirmQuitUnsaved));
    EXPECT_TRUE(is_enabled("mnuModifyZTDataset"));
}

}  // namespace
}  // namespace tessmark::test
