/*
 * Drives the currency windows against a simulated validator: a dataset is read back into a file,
 * its channels are edited before programming, and bulk mode programs one validator after another.
 * The tests start the program with start_with and queue file names in prompts.paths before the
 * click that asks for them. They then compare the simulator's state and download records with the
 * files and the window texts. A call to attach puts another validator in place while the program
 * and its open windows carry on.
 */
#include <QAction>
#include <QComboBox>
#include <QSpinBox>
#include <QTreeWidget>

#include "programming_test.h"
#include "simulator/installation.h"

namespace tessmark::test {
namespace {

using samples::FaceFormat;

// The parameter pairs a unit code with a face format. It exists only in the TEST_P, so neither
// upload() nor the plain TEST_F below may call GetParam.
class Upload : public ProgrammingTest,
               public testing::WithParamInterface<std::pair<std::uint8_t, FaceFormat>> {
protected:
    // Returns the path queued for saving whether or not a file was written there, so callers have
    // to check the file themselves.
    QString upload() {
        prompts.paths = {sandbox.file("read.cr3")};
        trigger("mnuCurrencyUpload");
        click(window("frmUpload"), "bttnUpload");
        return sandbox.file("read.cr3");
    }
};

TEST_P(Upload, GivesAFileThatMakesAnotherValidatorAlike) {
    const sim::Options options{.model = Model::ZR4, .unit_code = GetParam().first};
    // The image is built for the same model and unit code as the validator it goes into. Its
    // values 5, 10, 50 are looked for again at the end of the test.
    const Bytes installed = samples::cr3({options.model, options.unit_code},
                                         {.values = {5, 10, 50}}, GetParam().second);
    start_with(options);
    // Puts the dataset straight into the simulator's state, bypassing the program, so the upload
    // is measured against bytes that no download of the program has touched.
    device().with(
        [&](sim::Device& validator) { return sim::install(validator.state(), installed); });
    const QString path = upload();
    screenshot(window("frmUpload"), "upload");
    // Compared inside EXPECT_TRUE so that a mismatch prints the expression and not two whole
    // files.
    EXPECT_TRUE(read_file(path) == installed);
    close("frmUpload");

    // The first validator held the dataset already. Only a fresh one can show that the saved file
    // is enough to carry it over.
    attach(options);
    prompts.paths = {path};
    trigger("mnuOpenDownload");
    EXPECT_TRUE(programs(window("frmCurrDown")));
    EXPECT_THAT(device().state().dataset().values, ElementsAre(5, 10, 50));
}

INSTANTIATE_TEST_SUITE_P(Types, Upload,
                         testing::Values(std::pair(sim::kOpticalUnit, FaceFormat::Tube),
                                         std::pair(sim::kMagHeadUnit, FaceFormat::Spf)));

// One upload window stays open across three validators that fail in different ways, so each error
// must also leave the window ready for the next attempt.
TEST_F(Upload, SavesNothingThatItCannotVouchFor) {
    start_with({.model = Model::ZR4});
    device().with([](sim::Device& validator) {
        // Zeroing eight bytes of the validator's memory is enough for the upload to end in
        // NoStoredChecksumMatches.
        validator.state().memory.write(0x0C0100, Bytes(8, 0));
        return true;
    });
    const QString path = upload();
    QWidget* shown = window("frmUpload");
    EXPECT_TRUE(shows(shown, Text::NoStoredChecksumMatches));

    attach({.model = Model::ZR3});
    device().command("fault short-reply on 300515010C length 100");
    click(shown, "bttnUpload");
    EXPECT_TRUE(shows(shown, Text::ReadCommandError));
    attach({.model = Model::ZR5});
    click(shown, "bttnUpload");
    EXPECT_TRUE(shows(shown, Text::UploadOnlyFromOlderFamily));
    // Checked after all three failures: none of them may have left something that can be saved.
    EXPECT_FALSE(find(shown, "bttnSave")->isEnabled());

    attach({.model = Model::ZR3, .paced = true});
    // Closes the window in the middle of reading, as soon as the block label has text. The watcher
    // is set up before the upload click because its condition comes true during the upload.
    const when reading([&] { return !text_of(shown, "lblBlocks").isEmpty(); },
                       [&] { click(shown, "bttnClose"); });
    click(shown, "bttnUpload");
    EXPECT_TRUE(closes("frmUpload"));
    EXPECT_FALSE(QFileInfo::exists(path));

    // With no answer at all the upload window must not even open, and the menu has to be usable
    // again.
    device().command("fault silence");
    trigger("mnuCurrencyUpload");
    EXPECT_TRUE(prompts.has_said(Text::NoCommunicationToValidator));
    EXPECT_TRUE(!open_window("frmUpload") && is_enabled("mnuOptions"));
}

class CustomChannels : public ProgrammingTest, public testing::WithParamInterface<Model> {};

TEST_P(CustomChannels, AreWhatIsProgrammedAndWhatIsSaved) {
    const bool older = GetParam() == Model::ZR3;
    const Bytes source = older ? samples::cr3(GetParam()) : samples::cr5(GetParam());
    const QString name = older ? "euro.cr3" : "euro.cr5";
    start_with({.model = GetParam()});
    open("mnuOpenDownload", name, source);
    QWidget* shown = window("frmCurrDown");
    // Makes the same edits each time and leaves the editor by last_button. The watcher is created
    // before bttnChannels is clicked and does its work once frmDownSet is open.
    const auto edit = [&](const char* last_button) {
        const when opened([] { return open_window("frmDownSet") != nullptr; },
                          [&] {
                              QWidget* editor = open_window("frmDownSet");
                              // findText gives -1 for a missing entry: channel 2 already belongs
                              // to the 10, so it is not offered for the 5.
                              EXPECT_EQ(find<QComboBox>(editor, "cmbChannel")->findText("2"), -1);
                              // Channel 9 is only passed through. The final list has the 5 on
                              // channel 6 and nothing on 9.
                              choose(editor, "cmbChannel", "9");
                              choose(editor, "cmbChannel", "6");
                              find<QSpinBox>(editor, "txtPulses")->setValue(300);
                              // Row 0 is another channel by now. Moving the 5 from channel 1 to 6
                              // puts channel 2 on top, so the inhibit below lands on the 10.
                              click_item(find<QTreeWidget>(editor, "lvChannels")->topLevelItem(0));
                              set_checked(editor, "chkInhibit", true);
                              screenshot(editor, "custom");
                              prompts.paths = {sandbox.file("custom")};
                              click(editor, "bttnSave");
                              click(editor, last_button);
                          });
        click(shown, "bttnChannels");
    };
    // Cancel must drop the edits although they were saved to a file on the way. The second run
    // relies on this, since it starts from channel 1 again.
    edit("bttnCancel");
    const QString enabled = GetString(Text::Enabled);
    EXPECT_EQ(rows_of(shown, "lvChannels").front(), "1|5|5|" + enabled + "|EUR5 FRONT, EUR5 BACK");
    edit("bttnOK");
    EXPECT_THAT(rows_of(shown, "lvChannels"),
                ElementsAre("2|10|10|" + GetString(Text::Inhibited) + "|EUR10 FRONT, EUR10 BACK",
                            "3|20|20|" + enabled + "|EUR20 FRONT, EUR20 BACK",
                            "4|50|50|" + enabled + "|EUR50 FRONT, EUR50 BACK",
                            "6|5|300|" + enabled + "|EUR5 FRONT, EUR5 BACK"));
    EXPECT_TRUE(is_enabled("mnuOpenFirmware"));

    EXPECT_TRUE(programs(shown));
    // The position is the channel number less one: channels 1 and 5 are empty and read 0, and
    // channel 6 holds the 5.
    EXPECT_THAT(device().state().dataset().values, ElementsAre(0, 10, 20, 50, 0, 5));
    // The edited dataset that was sent equals the file saved from the editor, while the file first
    // opened keeps its bytes.
    EXPECT_TRUE(device().last_download() == read_file(sandbox.file("custom")));
    EXPECT_TRUE(read_file(sandbox.file(name)) == source);
}

INSTANTIATE_TEST_SUITE_P(Families, CustomChannels, testing::Values(Model::ZR3, Model::ZR5));

class BulkDownload : public ProgrammingTest {};

TEST_F(BulkDownload, ProgramsEachNewValidatorOnceAndListsIt) {
    start_with({.model = Model::ZR5, .serial_number = 101});
    // The menu entry is hidden and never enabled.
    Q_EMIT find<QAction>(main_window(), "mnuBulkDownload")->triggered();
    QWidget* shown = window("frmBulkDownload");
    // The order of the paths must match the clicks below: firmware first, then dataset.
    prompts.paths = {sandbox.write("group.fg3", samples::fg3()),
                     sandbox.write("euro.cr5", samples::cr5(Model::ZR5))};
    click(shown, "bttnFirmware");
    click(shown, "bttnDataset");
    choose(shown, "cmbInterface", "CCT");

    // Waits for an exact number of rows. Callers use ASSERT_TRUE on it where rows are indexed
    // afterwards.
    const auto lists = [&](int count) {
        return eventually([&] { return rows_of(shown, "lvResults").size() == count; });
    };
    click(shown, "bttnStart");
    ASSERT_TRUE(lists(1));
    EXPECT_EQ(device().state().firmware, "ZR5032704CCT040");
    EXPECT_EQ(device().state().dataset().code, "EUR01902");
    // Two more Sync commands show that the program has looked at the same validator again. The
    // downloads must still number 2, one firmware and one dataset.
    const int looks = device().count({gxp::byte_of(gxp::Command::Sync)});
    EXPECT_TRUE(eventually(
        [&] { return device().count({gxp::byte_of(gxp::Command::Sync)}) >= looks + 2; }));
    EXPECT_EQ(device().record().downloads.size(), 2);

    // The old message has to go before the next validator is attached, which shows that the
    // removal was noticed.
    device().unplug();
    EXPECT_TRUE(eventually([&] { return !shows(shown, Text::ProgrammingComplete); }));

    // The group has firmware for this one, but the dataset is not for it.
    attach({.model = Model::ZR60, .serial_number = 102});
    ASSERT_TRUE(lists(2));
    // The validator is refused as a whole: its matching firmware is not sent either when the
    // dataset does not fit.
    EXPECT_TRUE(nothing_was_sent());
    screenshot(shown, "bulk");
    const QStringList rows = rows_of(shown, "lvResults");
    EXPECT_TRUE(rows[0].contains("|101|ZR5|" + GetString(Text::ResultOk) + ": "));
    EXPECT_TRUE(rows[1].contains("|102|ZR60|" + GetString(Text::ResultFail) + ": " +
                                 GetString(Text::FileNotCompatible)));

    click(shown, "bttnStop");
    EXPECT_TRUE(becomes_idle());
    close("frmBulkDownload");
    EXPECT_TRUE(is_enabled("mnuOptions"));
    EXPECT_THAT(prompts.said(), IsEmpty());
}

TEST_F(BulkDownload, VouchesForNoValidatorWhoseSerialNumberIsBlank) {
    start_with({.model = Model::ZR5, .serial_number = 0xFFFF'FFFF});
    Q_EMIT find<QAction>(main_window(), "mnuBulkDownload")->triggered();
    QWidget* shown = window("frmBulkDownload");
    // Only firmware is chosen here, so one programmed validator means one download.
    prompts.paths = {sandbox.write("new.zr5", samples::firmware_file(Model::ZR5))};
    click(shown, "bttnFirmware");

    const auto lists = [&](int count) {
        return eventually([&] { return rows_of(shown, "lvResults").size() == count; });
    };
    const auto looks = [&] { return device().count({gxp::byte_of(gxp::Command::Sync)}); };
    click(shown, "bttnStart");
    ASSERT_TRUE(lists(1));
    // Another blank one in its place, quicker than two looks, cannot be told from it.
    device().command("serial 0");
    // Counted after the serial number has changed, so the looks waited for fall after the swap.
    const int seen = looks();
    EXPECT_TRUE(eventually([&] { return looks() >= seen + 2; }));
    EXPECT_EQ(device().record().downloads.size(), 1);

    device().unplug();
    EXPECT_TRUE(eventually([&] { return !shows(shown, Text::SerialNumberBlankBefore); }));
    attach({.model = Model::ZR5, .serial_number = 0});
    ASSERT_TRUE(lists(2));
    click(shown, "bttnStop");
    EXPECT_TRUE(becomes_idle());
    const QStringList rows = rows_of(shown, "lvResults");
    const QString unconfirmed =
        GetString(Text::ResultFail) + ": " + GetString(Text::SerialNumberBlankBefore);
    EXPECT_TRUE(rows[0].contains("|4294967295|ZR5|" + unconfirmed));
    EXPECT_TRUE(rows[1].contains("|0|ZR5|" + unconfirmed));
    // The record belongs to the validator now attached, so 1 means that the second blank one was
    // programmed once, not that the first was skipped.
    EXPECT_EQ(device().record().downloads.size(), 1) << "the one attached last";
    EXPECT_THAT(prompts.said(), IsEmpty());
}

class OlderBulkDownload : public BulkDownload, public testing::WithParamInterface<Model> {};

TEST_P(OlderBulkDownload, KnowsTheValidatorByItsIdentityBlock) {
    // Without the serial number command the program has to find 101 in the validator's memory.
    start_with({.model = GetParam(), .serial_number = 101, .serial_command = false});
    const QString model = QString::fromUtf8(device().state().hardware.name);
    Q_EMIT find<QAction>(main_window(), "mnuBulkDownload")->triggered();
    QWidget* shown = window("frmBulkDownload");
    prompts.paths = {sandbox.write("new." + model.toLower(), samples::firmware_file(GetParam())),
                     sandbox.write("euro.cr3", samples::cr3(GetParam()))};
    click(shown, "bttnFirmware");
    click(shown, "bttnDataset");

    const auto lists = [&](int count) {
        return eventually([&] { return rows_of(shown, "lvResults").size() == count; });
    };
    click(shown, "bttnStart");
    ASSERT_TRUE(lists(1));
    EXPECT_EQ(device().record().downloads.size(), 2);
    EXPECT_EQ(device().state().dataset().code, "EUR01002");
    // A swap quicker than two looks shows only in the serial number.
    device().command("serial 102");
    ASSERT_TRUE(lists(2));
    click(shown, "bttnStop");
    EXPECT_TRUE(becomes_idle());

    // The model is matched without a closing bar because other text may follow it in the row, so
    // the result is looked for separately.
    const auto programmed = [&](int row, const QString& serial) {
        const QString text = rows_of(shown, "lvResults").at(row);
        return text.contains("|" + serial + "|" + model) &&
               text.contains("|" + GetString(Text::ResultOk) + ": ");
    };
    EXPECT_TRUE(programmed(0, "101"));
    EXPECT_TRUE(programmed(1, "102"));
    // Two files for each of two serial numbers. The simulated device stays the same, so its record
    // adds up to 4.
    EXPECT_EQ(device().record().downloads.size(), 4);
    EXPECT_THAT(prompts.said(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Families, OlderBulkDownload, testing::Values(Model::ZR3, Model::ZR4),
                         [](const auto& test) { return test.param == Model::ZR3 ? "ZR3" : "ZR4"; });

}  // namespace
}  // namespace tessmark::test
