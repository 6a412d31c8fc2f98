/*
 * Opens windows through their menu or toolbar commands, one test for each row of the table. A row
 * names the command, the expected window, the simulated device model and the file handed to a file
 * prompt. Each window must come up without any message and take the keyboard focus.
 */
#include "simulator/samples/samples.h"
#include "support/program/program_test.h"

namespace tessmark::test {
namespace {

using sim::Model;

// Model and file have defaults, so a row such as {"mnuOptions", "frmOptions"} runs with a ZR4 and
// an empty file name.
struct Opening {
    const char* command;
    const char* window;
    Model model = Model::ZR4;
    const char* file = "";
};

class Command : public ProgramTest, public testing::WithParamInterface<Opening> {};

// The command doubles as the test's name, so it must be unique in the table and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Each, Command,
    testing::Values(
        Opening{"mnuOpenDownload", "frmCurrDown", Model::ZR4, "ZR4.cr3"},
        Opening{"Currency", "frmCurrDown", Model::ZR5, "ZR5.cr5"},
        Opening{"mnuOpenFirmware", "frmDownload", Model::ZR4, "ZR4.zr4"},
        Opening{"Firmware", "frmDownload", Model::ZR5, "ZR5.zr5"},
        Opening{"mnuDownloadZTDataset", "frmDownload", Model::ZT60, "ZT60.zt1"},
        Opening{"mnuModifyZTDataset", "frmZTOptions", Model::ZT60, "ZT60.zt1"},
        Opening{"mnuCurrencyUpload", "frmUpload"}, Opening{"mnuCheckNotes", "frmCheckNotes"},
        Opening{"Check", "frmCheckNotes"}, Opening{"mnuccTalk", "frmccTalk", Model::CcTalk},
        Opening{"mnuOptions", "frmOptions"}, Opening{"mnuSetCurOptions", "frmValOptions"},
        Opening{"ValOptions", "frmZTSettings", Model::ZT30},
        Opening{"mnuDiagnostics", "frmDiagnostics"}, Opening{"Diagnostics", "frmDiagnostics"},
        Opening{"mnuMagHead", "frmSetBD"}, Opening{"mnuZR800Bezel", "frmBezel", Model::ZR800},
        Opening{"mnueGXPOptions", "frmeGXPOptions", Model::ZT120}),
    [](const auto& opening) { return opening.param.command; });

TEST_P(Command, OpensItsWindowReadyForTheKeyboard) {
    const Opening& opening = GetParam();
    sim::write_files(sandbox.places().documents.toStdString(), sim::samples::all());
    secrets().set_text(secret::kCcTalkCode, "123456");
    start_with({.model = opening.model});
    prompts.paths = {sandbox.file(opening.file)};

    trigger(opening.command);
    const QWidget* opened = window(opening.window);
    // The focus may arrive late, hence the polling with a longer limit. While nothing has the
    // focus, isAncestorOf() gets null and returns false, so the wait goes on.
    EXPECT_TRUE(
        eventually([&] { return opened->isAncestorOf(main_window()->focusWidget()); }, 20s));
    EXPECT_THAT(prompts.said(), testing::IsEmpty());
}

}  // namespace
}  // namespace tessmark::test
