/*
 * Checks when a RAM program is needed and how its firmware file is looked for in a folder. Faults
 * in the simulated validator steer the first test. In the second the folder gains files step by
 * step, so each expected message builds on the files written before it.
 */
#include "gxphost/ram_download.h"

#include "simulator/samples/samples.h"
#include "support/program/program_test.h"

namespace tessmark {
namespace {

using namespace test;
using RamDownload::Support;

class RamProgram : public ProgramTest {
protected:
    // Expects a failure each time, so an empty result means that the call failed without a
    // message.
    QString refusal(const QString& folder) {
        prompts.messages.clear();
        EXPECT_FALSE(RamDownload::PrepareRamDownload(session(), folder, {"*.ZR3", "*.fg1"}));
        return prompts.said().join('|');
    }
};

TEST_F(RamProgram, IsNeededWhenTheValidatorCannotProcessTheQuestion) {
    start_with({.model = sim::Model::ZR3});
    EXPECT_EQ(RamDownload::CheckRamDownloadSupport(session()), Support::Resident);
    device().command("fault refusal on 300541 times 1");
    EXPECT_EQ(RamDownload::CheckRamDownloadSupport(session()), Support::Needed);
    device().command("fault refusal on 300541 reply F2");
    EXPECT_EQ(RamDownload::CheckRamDownloadSupport(session()), Support::Unknown);
    device().command("fault refusal on 11");
    EXPECT_EQ(RamDownload::CheckRamDownloadSupport(session()), Support::Needed);
    // Of the four checks only the last, with the validator refusing 11, may say anything.
    EXPECT_THAT(prompts.said(), testing::ElementsAre(GetString(Text::NoValidatorFound)));
}

TEST_F(RamProgram, IsLookedForInTheFirmwareThatTheValidatorRuns) {
    start_with({.model = sim::Model::ZR3, .firmware_version = 200});
    const QString folder = sandbox.places().documents;
    const Bytes running = sim::samples::firmware_file(sim::Model::ZR3, {.version = 200});
    EXPECT_EQ(refusal({}), GetString(Text::NoFirmwareLocation));
    EXPECT_EQ(refusal(folder), GetString(Text::NoFirmwareFiles));

    // Neither file matches: one has another version than 200, the other is only the first 20 bytes
    // of the right one.
    sandbox.write("newer.zr3", sim::samples::firmware_file(sim::Model::ZR3));
    sandbox.write("cut.zr3", ByteView(running).slice(0, 20));
    EXPECT_EQ(refusal(folder), GetString(Text::NoMatchingFirmware));
    sandbox.write("running.zr3", running);
    EXPECT_EQ(refusal(folder), GetString(Text::NoRamData));
    // The case of the ending differs from the pattern, and the file must be found all the same.
    sandbox.write("group.FG1", running);
    EXPECT_EQ(refusal(folder),
              GetString(Text::SeveralMatchingFirmwareFiles) + "\ngroup.FG1\nrunning.zr3");

    attach({.model = sim::Model::ZR3, .firmware_version = 110});
    EXPECT_EQ(refusal(folder), "");
}

}  // namespace
}  // namespace tessmark
