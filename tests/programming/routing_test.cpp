/*
 * Follows a file from the open command to the window that shows it, and checks which commands are
 * disabled meanwhile and come back on closing. Packages are extracted for the attached validator
 * into files of their own, and merged files are narrowed down to the sections that fit. Answers to
 * questions are queued in `prompts` before the step that asks.
 */
#include "programming/fg5_extraction.h"
#include "programming_test.h"

namespace tessmark::test {
namespace {

class Routing : public ProgrammingTest {
protected:
    /// The path that a window's file has on disk.
    static QString path_in(QWidget* shown) {
        // Takes all that follows the first '>' of the tooltip, and gives an empty string when
        // there is none.
        return find(shown, "lblFile")->toolTip().section('>', 1);
    }
};

TEST_F(Routing, EachWindowKeepsItsOwnExtractedFileAndLeavesTheOtherCommand) {
    start_with({.model = Model::ZR60});
    open("Currency", "all.FG5", samples::fg5());
    const QString currency = path_in(window("frmCurrDown"));
    EXPECT_FALSE(is_enabled("mnuOpenDownload") || is_enabled("mnuOptions"));
    // Picks the second firmware on offer, which the name of the extracted file confirms below.
    prompts.choices = {1};
    open("mnuOpenFirmware", "all.FG5", samples::fg5());
    const QString firmware = path_in(window("frmDownload"));
    EXPECT_TRUE(firmware.contains("CCT"));
    EXPECT_FALSE(is_enabled("mnuOpenFirmware") || is_enabled("mnuOpenDownload"));
    // The settings remember the package that the user chose, not the extracted file, which is
    // deleted with its window.
    EXPECT_EQ(settings().text(setting::kFirmPath), sandbox.file("all.FG5"));
    EXPECT_EQ(settings().text(setting::kCurrPath), sandbox.file("all.FG5"));

    close("frmDownload");
    // Both files come from the same package, yet closing one window must delete only its own.
    EXPECT_FALSE(QFileInfo::exists(firmware));
    EXPECT_TRUE(QFileInfo::exists(currency));
    EXPECT_TRUE(is_enabled("mnuOpenFirmware") && !is_enabled("mnuOptions"));
    // The close box must clean up just as the Close button did for the other window.
    press_close_box(window("frmCurrDown"));
    EXPECT_TRUE(closes("frmCurrDown"));
    EXPECT_FALSE(QFileInfo::exists(currency));
    EXPECT_TRUE(is_enabled("mnuOptions"));
}

TEST_F(Routing, AZtFileTakesThePlaceOfTheOpenFirmware) {
    const Bytes both =
        sim::joined({samples::firmware_file(Model::ZR3), samples::firmware_file(Model::ZR4)});
    // The file is handed over at the start here, without an open command.
    start_with({}, {sandbox.write("both.fg1", both)});
    choose(window("frmDownload"), "cmbValidator", "ZR4");
    EXPECT_TRUE(text_of(window("frmDownload"), "lblFirmware").contains("ZR4021904GXP040"));
    // Opened with the download command, but shown in the firmware window, where it replaces the
    // merged file. Both open commands are then disabled.
    open("mnuOpenDownload", "new.zt1", samples::zt1(Model::ZT60));
    EXPECT_EQ(text_of(window("frmDownload"), "lblValidator"), "ZT60");
    EXPECT_FALSE(is_enabled("mnuOpenDownload") || is_enabled("mnuOpenFirmware"));
    close("frmDownload");
    EXPECT_TRUE(is_enabled("mnuOptions"));
}

TEST_F(Routing, AFailedExtractionSaysWhyAndLeavesThePath) {
    using namespace ExtractFG5;
    // What the device is told, and the messages that must follow in this order.
    const std::vector<std::pair<std::string, std::vector<Text>>> cases{
        {"fault refusal on 11", {Text::UploadNoResponseToSync, Text::EnsureValidatorConnected}},
        {"fault refusal on 07", {Text::UploadNoResponseToPoll}},
        {"fault refusal on 07 reply F0E8F6", {Text::UploadSoftwareError}},
        {"fault refusal on 300544", {Text::NoResponseToFullFirmware}},
        {"fault short-reply on 300539", {Text::NoResponseToFullFirmware}},
        {"status", {}},  // The user cancels the choice of firmware.
    };
    start_with({.model = Model::ZR60});
    const QString package = sandbox.write("all.fg5", samples::fg5());
    for (const auto& [event, texts] : cases) {
        // Faults would otherwise pile up from one case to the next.
        device().clear_faults();
        device().command(event);
        prompts.messages.clear();
        // A fresh copy, because extraction may change the path it is given. After a failure it
        // must still name the package.
        QString path = package;
        PartKind kind = PartKind::Firmware;
        EXPECT_NE(ExtractForDevice(session(), path, kind, PrivateFolder()), Extraction::Done);
        QStringList expected;
        for (const Text text : texts) {
            expected << GetString(text);
        }
        EXPECT_EQ(prompts.said(), expected) << event;
        EXPECT_EQ(path, package);
        EXPECT_FALSE(device().host_has_port_open());
    }
    open("mnuOpenDownload", "cut.fg5", cut_short(samples::fg5(), samples::fg5().size() / 2));
    EXPECT_TRUE(prompts.has_said(Text::FileDamagedOrIncomplete));
    // The package is whole this time, but nothing in it is for this model.
    attach({.model = Model::ZR5});
    open("mnuOpenFirmware", "all.fg5", samples::fg5());
    EXPECT_TRUE(prompts.has_said(Text::FileNotCompatible));
}

TEST_F(Routing, AMergedFileAsksWhenSeveralSectionsFit) {
    // Ten sections for another model come first, so that the two which fit have high numbers.
    Bytes merged;
    for (int i = 0; i < 10; ++i) {
        append(merged, samples::cr3(Model::ZR3));
    }
    const Bytes spf = samples::cr3(Model::ZR4, {}, samples::FaceFormat::Spf);
    // Counted from 0, the fitting sections are 10 and 11.
    merged = sim::joined({merged, spf, samples::cr3(Model::ZR4)});
    start_with({.model = Model::ZR5});
    open("mnuOpenDownload", "many.dl1", merged);
    EXPECT_TRUE(prompts.has_said(Text::FileNotCompatible));
    EXPECT_TRUE(is_enabled("mnuOptions"));

    // The sandbox keeps the merged file, so the second start can open it with a validator that it
    // fits.
    exit();
    prompts.choices = {0};
    start_with({.model = Model::ZR4}, {sandbox.file("many.dl1")});
    EXPECT_EQ(prompts.last_candidates.size(), 2);
    EXPECT_TRUE(is_enabled("mnuOpenFirmware") && !is_enabled("mnuOptions"));
    EXPECT_TRUE(programs(window("frmCurrDown")));
    // Choice 0 means the first of the two candidates, section 10, and not section 0 of the file.
    // Comparing the bytes sent proves that the choice was carried over to the right section.
    EXPECT_TRUE(device().last_download() == spf);
}

}  // namespace
}  // namespace tessmark::test
