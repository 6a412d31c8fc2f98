/*
 * Downloads firmware, datasets and packages to a simulated validator and checks both what arrived
 * and what the program claims about it. The usual path is start_with, then open to load a file
 * into a window, then programs to run the download and give its result. Faults are set as
 * simulator commands between these steps, or by a watcher that acts when the window's stage label
 * reaches a certain text. A large part deals with the restart after the transfer, where success
 * may be reported only if the same validator answers with the expected version.
 */
#include "programming/programming_job.h"
#include "programming_test.h"
#include "simulator/abilities/encrypted_link.h"
#include "widgets/workspace.h"

namespace tessmark::test {
namespace {

// One row of the table below: a validator, a file to open and the state expected after the
// download.
struct Case {
    const char* name;
    sim::Options validator;
    const char* command;
    // Both the name under which the file is opened and the key of its bytes in samples::all().
    const char* file;
    /// What the validator must end up with.
    std::function<Bytes()> member;
    const char* window;
    // The firmware and dataset are both checked even if the file brings just one of them. After
    // ZR60Currency the firmware is still ZR6032504GXP040, while the FG3 row ends with
    // ZR6032704GXP040 and keeps the dataset GBP01A01.
    const char* firmware;
    const char* dataset;
};

// The rows hold functions for the expected bytes, so a sample is built when its test asks for it.
class Download : public ProgrammingTest, public testing::WithParamInterface<Case> {};

TEST_P(Download, LeavesTheFileInTheValidator) {
    const Case& test = GetParam();
    start_with(test.validator);
    open(test.command, test.file, samples::all().at(test.file));
    QWidget* shown = window(test.window);
    screenshot(shown, QString(test.name) + "-opened");

    EXPECT_TRUE(programs(shown));
    screenshot(shown, QString(test.name) + "-done");
    // For a package this compares with the single member meant for the validator, so sending the
    // whole package or a neighbouring member fails.
    EXPECT_TRUE(device().last_download() == test.member());
    EXPECT_EQ(device().state().firmware, test.firmware);
    EXPECT_EQ(device().state().dataset().code, test.dataset);
    EXPECT_TRUE(text_of(shown, "lblResult").contains(test.firmware));
    EXPECT_THAT(prompts.said(), IsEmpty());
}

// These name the exact variants whose members the package rows expect. Model alone does not
// decide: two of them are ZR60 units, one receiving firmware from FG3 and the other a zt1 file
// from FG5.
const sim::Hardware kSdZR60(Model::ZR60, sim::kSyncSensorUnit);
const sim::Hardware kTableZR60(Model::ZR60, sim::kZr60TableUnit);
const sim::Hardware kMagZR4(Model::ZR4, sim::kMagHeadUnit);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Samples, Download, testing::Values(
    Case{"ZR3Firmware", {.model = Model::ZR3}, "mnuOpenFirmware", "ZR3.zr3",
         [] { return samples::firmware_file(Model::ZR3); },
         "frmDownload", "ZR3021904GXP040", "GBP01001"},
    Case{"ZR5FirmwareAtAddress80", {.model = Model::ZR5, .address = 80}, "Firmware", "ZR5.zr5",
         [] { return samples::firmware_file(Model::ZR5); },
         "frmDownload", "ZR5032704GXP040", "GBP01901"},
    Case{"ZR60Currency", {.model = Model::ZR60}, "Currency", "ZR60.cr5",
         [] { return samples::cr5(Model::ZR60); },
         "frmCurrDown", "ZR6032504GXP040", "EUR01A02"},
    Case{"ZT60", {.model = Model::ZT60}, "mnuDownloadZTDataset", "ZT60.zt1",
         [] { return samples::zt1(Model::ZT60); },
         "frmDownload", "ZT00604101507000", "EUR01302"},
    Case{"ZR61FromTheCurrencyCommand", {.model = Model::ZR61}, "mnuOpenDownload", "ZR61.zt1",
         [] { return samples::zt1(Model::ZR61); },
         "frmDownload", "ZR6133204GXP040", "EUR01B02"},
    Case{"FG3", {.model = Model::ZR60, .unit_code = 21}, "mnuOpenFirmware", "Group.FG3",
         [] { return samples::firmware_file(kSdZR60); },
         "frmDownload", "ZR6032704GXP040", "GBP01A01"},
    Case{"FG4", {.model = Model::ZR800}, "mnuOpenFirmware", "Group.FG4",
         [] { return samples::zt1(Model::ZR800); },
         "frmDownload", "ZR08004101507000", "EUR01602"},
    Case{"FG5", {.model = Model::ZR60, .unit_code = 35}, "mnuOpenDownload", "Group.FG5",
         [] { return samples::zt1(kTableZR60); },
         "frmDownload", "ZR6033204GXP040", "EUR01102"},
    Case{"DL1", {.model = Model::ZR4, .unit_code = 10}, "mnuOpenDownload", "Merged.dl1",
         [] { return samples::cr3(kMagZR4); },
         "frmCurrDown", "ZR4021704GXP040", "EUR01002"}),
    [](const auto& test) { return test.param.name; });
// clang-format on

class Programming : public ProgrammingTest {
protected:
    // Leaves the download window open but not started, so a test can still set faults before it
    // calls programs.
    QWidget* open_zr5_firmware() {
        start_with({.model = Model::ZR5});
        open("mnuOpenFirmware", "new.zr5", samples::firmware_file(Model::ZR5));
        return window("frmDownload");
    }

    /// Runs `action` on the validator after the transfer, before it is asked what it holds.
    when before_confirmation(QWidget* shown, std::function<void()> action) {
        // Callers keep the returned watcher in a local and create it before programs, because the
        // stage text it waits for appears while programs is running.
        return {
            [shown] { return text_of(shown, "lblStage") == GetString(Text::WaitingForRestart); },
            std::move(action)};
    }
};

// The file name has blanks, a second dot and an upper-case extension. It must reach the program as
// one argument and open its window without a menu command.
TEST_F(Programming, TakesAFileWithBlanksFromTheCommandLine) {
    const Bytes file = samples::zt1(Model::ZR800);
    start_with({.model = Model::ZR800}, {sandbox.write("euro notes v1.2.ZT1", file)});
    EXPECT_TRUE(is_enabled("mnuOptions"));
    EXPECT_TRUE(programs(window("frmDownload")));
    EXPECT_TRUE(device().last_download() == file);
}

TEST_F(Programming, KeepsTheChosenInterfaceForTheAttachedModel) {
    start_with({.model = Model::ZR60});
    open("mnuOpenFirmware", "group.fg3", samples::fg3());
    QWidget* shown = window("frmDownload");
    choose(shown, "cmbInterface", "CCT");
    // Before the download the window names ZR5, though a ZR60 is attached. Programming has to find
    // the real model, pick its firmware from the group and still apply the CCT choice made
    // earlier.
    EXPECT_EQ(text_of(shown, "lblValidator"), "ZR5");
    EXPECT_TRUE(programs(shown));
    EXPECT_EQ(device().state().firmware, "ZR6032704CCT040");
    EXPECT_EQ(text_of(shown, "lblValidator"), "ZR60");

    // A new choice makes the old result out of date, so the completion message must disappear.
    choose(shown, "cmbInterface", "GXP");
    EXPECT_FALSE(shows(shown, Text::ProgrammingComplete));
}

TEST_F(Programming, NegotiatesAKeyWithAValidatorThatDemandsOne) {
    start_with({.model = Model::ZT30});
    device().command("encryption on");
    open("mnuDownloadZTDataset", "new.zt1", samples::zt1(Model::ZT30));
    EXPECT_TRUE(programs(window("frmDownload")));
    EXPECT_THAT(prompts.said(), IsEmpty());
}

// The validator is given a fixed key that the program is never told. The window still opens, but
// the download has to stop at the link with a message and without sending data.
TEST_F(Programming, SendsNothingToAValidatorWhoseKeyItLacks) {
    start_with({.model = Model::ZT30});
    device().command("encryption on");
    device().with<sim::EncryptedLink>([](auto& link) {
        link.set_fixed_key(1);
        return true;
    });
    open("mnuDownloadZTDataset", "new.zt1", samples::zt1(Model::ZT30));
    EXPECT_FALSE(programs(window("frmDownload")));
    EXPECT_TRUE(prompts.has_said(Text::EncryptedLinkFailed));
    EXPECT_TRUE(nothing_was_sent());
}

TEST_F(Programming, RevivesAValidatorThatCannotSayWhatItIs) {
    QWidget* shown = open_zr5_firmware();
    device().command("software-error on");
    // The refusal is used up after one command, so a later attempt to ask the same thing gets an
    // answer.
    device().command("fault refusal on 300544 reply F6 times 1");
    EXPECT_TRUE(programs(shown));
}

// Goes through three openings of the same package after a broken download: declined by the user,
// accepted with the variant picked by hand, and accepted with the validator able to name its
// variant again.
TEST_F(Programming, RevivesAValidatorFromThePackageWhoseDownloadBrokeOff) {
    const auto open_package = [&] { open("mnuOpenDownload", "all.fg5", samples::fg5()); };
    start_with({.model = Model::ZR60, .unit_code = sim::kZr60TableUnit});
    open_package();
    // The break comes after the transfer has begun, which leaves the validator with a software
    // error when it is plugged in again.
    device().command("fault unplug at block nth 2");
    EXPECT_FALSE(programs(window("frmDownload")));
    close("frmDownload");
    device().replug();

    open_package();
    EXPECT_TRUE(prompts.has_said(Text::UploadSoftwareError));
    EXPECT_EQ(open_window("frmDownload"), nullptr) << "the user declined";

    // The answers and the choice are queued before the package is opened, since the questions come
    // up during opening and not during the download.
    prompts.answers = {Answer::Yes, Answer::Yes};
    prompts.choices = {2};
    device().command("fault refusal on 300544 reply F6 times 1");
    open_package();
    EXPECT_EQ(prompts.last_candidates.size(), 3) << "only the user can tell the variant";
    EXPECT_TRUE(text_of(window("frmDownload"), "lblFile").endsWith(".zt1"));
    close("frmDownload");

    // The single refusal is spent, so no further choice is queued, and the member sent must be the
    // one for the table unit.
    open_package();
    EXPECT_TRUE(programs(window("frmDownload")));
    EXPECT_TRUE(device().last_download() == samples::zt1(kTableZR60));
}

// The member of a package is picked while it is opened, so the key is needed before any download
// starts.
TEST_F(Programming, OpensAPackageForAValidatorThatDemandsAKey) {
    start_with({.model = Model::ZR60, .unit_code = sim::kZr60TableUnit});
    device().command("encryption on");
    open("mnuDownloadZTDataset", "all.fg5", samples::fg5());
    EXPECT_TRUE(programs(window("frmDownload")));
    EXPECT_THAT(prompts.said(), IsEmpty());
}

TEST_F(Programming, GivesAnSdUnitItsFirmwareAndOnlyAnEncryptedDataset) {
    // Offset of the byte that with_byte sets to 1 below. The refused and the accepted dataset
    // differ in nothing else.
    constexpr std::size_t kEncryptedFlag = 127;
    start_with({.model = Model::ZR60, .unit_code = sim::kSyncSensorUnit});
    open("mnuOpenDownload", "plain.cr5", samples::cr5(Model::ZR60));
    EXPECT_FALSE(programs(window("frmCurrDown")));
    // The file opens normally, and the refusal comes only when programming is started, before
    // anything is sent.
    EXPECT_TRUE(prompts.has_said(Text::SdTakesEncryptedDatasets) && nothing_was_sent());
    close("frmCurrDown");

    const Bytes encrypted = with_byte(samples::cr5(Model::ZR60), kEncryptedFlag, 1);
    open("mnuOpenDownload", "encrypted.cr5", encrypted);
    EXPECT_TRUE(programs(window("frmCurrDown")));
    EXPECT_TRUE(device().last_download() == encrypted);

    // The same kind of package gives the table unit a zt1 file in an earlier test. This unit must
    // get plain firmware from it.
    open("mnuOpenFirmware", "all.fg5", samples::fg5());
    EXPECT_TRUE(programs(window("frmDownload")));
    EXPECT_TRUE(device().last_download() == samples::firmware_file(kSdZR60));
}

// One family's file and the window that its download opens in.
struct Interruption {
    const char* name;
    Model model;
    const char* file;
    const char* window;
};

class Unplugging : public ProgrammingTest, public testing::WithParamInterface<Interruption> {};

// The second try uses the same window and file, so a failure must leave the window able to start
// again.
TEST_P(Unplugging, IsANamedFailureAndASecondTryWorks) {
    const Bytes file = samples::all().at(GetParam().file);
    start_with({.model = GetParam().model});
    open("mnuOpenDownload", GetParam().file, file);
    QWidget* shown = window(GetParam().window);
    device().command("fault unplug at block nth 2");
    EXPECT_FALSE(programs(shown));
    screenshot(shown, QString("unplugged-") + GetParam().name);
    // The failure is reported twice, as a message and as lasting text in the window.
    EXPECT_TRUE(prompts.has_said("DATA_TRANSFER_FAIL"));
    EXPECT_TRUE(text_of(shown, "lblResult").contains("DATA_TRANSFER_FAIL"));

    device().replug();
    // Without the software error the second try would be an ordinary download and would not show
    // that a broken one can be repaired, so the test stops here if it is absent.
    ASSERT_TRUE(device().state().software_error);
    EXPECT_TRUE(programs(shown));
    EXPECT_TRUE(device().last_download() == file);
}

INSTANTIATE_TEST_SUITE_P(Families, Unplugging,
                         testing::Values(Interruption{"ZR3", Model::ZR3, "ZR3.cr3", "frmCurrDown"},
                                         Interruption{"ZT60", Model::ZT60, "ZT60.zt1",
                                                      "frmDownload"}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Programming, RefusesToCloseWhileItRuns) {
    QWidget* shown = open_zr5_firmware();
    // Pacing is switched on so that the watcher below can act while data is still being sent.
    device().command("pace on");
    const auto refusals = [&] {
        return prompts.said().count(GetString(Text::CloseCancelledByDownload));
    };
    const when in_the_data(
        [&] { return text_of(shown, "lblStage") == GetString(Text::StageSendUpdateData); },
        [&] {
            screenshot(shown, "running");
            EXPECT_TRUE(text_of(shown, "lblBlocks").endsWith(" 4"));
            // Three things are tried in the middle of the transfer: closing the window, opening
            // the options and closing the program. The two closes each give a refusal, and the
            // menu command must do nothing, so exactly two messages are expected.
            click(shown, "bttnClose");
            trigger("mnuSetCurOptions");
            main_window()->close();
        });
    EXPECT_TRUE(programs(shown));
    EXPECT_EQ(refusals(), 2);
    EXPECT_EQ(prompts.said().size(), 2);
    // Lets events that are still waiting run first, so that a close that was merely postponed
    // would be seen by the visibility checks.
    process_events();
    EXPECT_TRUE(main_window()->isVisible() && shown->isVisible());
    EXPECT_FALSE(workspace().download_in_progress);
}

// A mishap given as a simulator command, with the text that must explain it.
struct Doubt {
    const char* name;
    const char* event;
    Text text;
};

class Confirmation : public Programming, public testing::WithParamInterface<Doubt> {};

// The data is compared as well, to make clear that the failure comes from the answers after the
// restart and not from a damaged transfer.
TEST_P(Confirmation, IsWithheldThoughEveryByteArrived) {
    QWidget* shown = open_zr5_firmware();
    const when mishap = before_confirmation(shown, [&] { device().command(GetParam().event); });
    EXPECT_FALSE(programs(shown));
    EXPECT_TRUE(device().last_download() == samples::firmware_file(Model::ZR5));
    EXPECT_TRUE(shows(shown, GetParam().text));
    EXPECT_TRUE(prompts.has_said(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Doubts, Confirmation,
    testing::Values(Doubt{"SoftwareError", "software-error on", Text::ValidatorRejectedFile},
                    Doubt{"SoftwareErrorEvent", "fault refusal on 07 reply F0F6E8",
                          Text::ValidatorRejectedFile},
                    Doubt{"OldVersion", "fault refusal on 300544 reply F05A523530333235",
                          Text::ValidatorReportsOtherVersion},
                    Doubt{"Swapped", "serial 5", Text::AnotherValidatorAnswers}),
    [](const auto& test) { return test.param.name; });

// Describes a swap of validators by the commands run on each side of the transfer. An empty list
// means that the validator behaves normally at that time.
struct Stranger {
    const char* name;
    std::vector<const char*> before_download;
    std::vector<const char*> during_restart;
    Text text;
};

class Identity : public Programming, public testing::WithParamInterface<Stranger> {};

// A validator that is swapped during the restart may already hold the file's versions.
TEST_P(Identity, IsProvenByTheSerialNumberOnBothSides) {
    QWidget* shown = open_zr5_firmware();
    // These commands run after the window has opened but before the download starts, so they
    // affect what programming itself reads.
    for (const char* command : GetParam().before_download) {
        device().command(command);
    }
    // The restart commands run in their listed order. In several rows "fault clear" comes first,
    // so that the new serial number can be read and the missing one is the earlier one.
    const when swap = before_confirmation(shown, [&] {
        for (const char* command : GetParam().during_restart) {
            device().command(command);
        }
    });
    EXPECT_FALSE(programs(shown));
    EXPECT_TRUE(shows(shown, GetParam().text));
    EXPECT_TRUE(prompts.has_said(GetParam().text));
    EXPECT_TRUE(
        text_of(shown, "lblResult").contains(QString::fromStdString(device().state().firmware)))
        << "says what the validator reports now";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Strangers, Identity,
                         testing::Values(Stranger{"RefusesItsSerialNumberAfter",
                                                  {},
                                                  {"serial 999", "fault refusal on 0c"},
                                                  Text::SerialNumberUnreadAfter},
                                         Stranger{"FirstRefusedItsSerialNumber",
                                                  {"fault refusal on 0c"},
                                                  {"fault clear", "serial 999"},
                                                  Text::SerialNumberUnreadBefore},
                                         // Only an older validator keeps it in memory.
                                         Stranger{"DoesNotKnowTheSerialNumberCommand",
                                                  {"fault refusal on 0c reply F2"},
                                                  {"fault clear", "serial 999"},
                                                  Text::SerialNumberUnreadBefore},
                                         Stranger{"SoftwareErrorHidThePreviousOne",
                                                  {"software-error on", "fault refusal on 0c"},
                                                  {"fault clear", "serial 999"},
                                                  Text::SerialNumberUnreadBeforeRecovery},
                                         // A blank field is the same on every such validator.
                                         Stranger{"BlankOnBothSides",
                                                  {"serial 4294967295"},
                                                  {"serial 4294967295"},
                                                  Text::SerialNumberBlankBefore},
                                         Stranger{"ZeroOnBothSides",
                                                  {"serial 0"},
                                                  {"serial 0"},
                                                  Text::SerialNumberBlankBefore},
                                         Stranger{"BlankBefore",
                                                  {"serial 4294967295"},
                                                  {"serial 999"},
                                                  Text::SerialNumberBlankBefore},
                                         Stranger{"BlankAfter",
                                                  {},
                                                  {"serial 0"},
                                                  Text::SerialNumberBlankAfter}),
                         [](const auto& test) { return test.param.name; });
// clang-format on

struct OlderDownload {
    const char* name;
    Model model;
    const char* command;
    const char* file;
    const char* window;
};

/// Older firmware that does not know GXP 0x0C, so the serial number is the identity block's.
class SerialNumberInMemory : public Programming, public testing::WithParamInterface<OlderDownload> {
protected:
    // Opens the file with a validator that keeps its serial number in memory only, and leaves the
    // download to the caller.
    QWidget* open_download() {
        // Above 2^31, so that it must be read as unsigned.
        start_with(
            {.model = GetParam().model, .serial_number = 4'000'000'123, .serial_command = false});
        open(GetParam().command, GetParam().file, samples::all().at(GetParam().file));
        return window(GetParam().window);
    }
};

TEST_P(SerialNumberInMemory, ConfirmsTheDownload) {
    QWidget* shown = open_download();
    EXPECT_TRUE(programs(shown));
    EXPECT_TRUE(device().last_download() == samples::all().at(GetParam().file));
    // The number read as signed 32 bits would appear here as -294967173.
    EXPECT_TRUE(text_of(shown, "lblResult").contains("4000000123"));
    EXPECT_THAT(prompts.said(), IsEmpty());
}

// The serial number changes from 4000000123 to 5 during the restart, so the memory has to be read
// again afterwards and not remembered from before.
TEST_P(SerialNumberInMemory, OfAnotherValidatorIsNoConfirmation) {
    QWidget* shown = open_download();
    const when swap = before_confirmation(shown, [&] { device().command("serial 5"); });
    EXPECT_FALSE(programs(shown));
    EXPECT_TRUE(shows(shown, Text::AnotherValidatorAnswers));
}

TEST_P(SerialNumberInMemory, ThatIsBlankIsNoConfirmation) {
    QWidget* shown = open_download();
    // Both blank values are tried in one window, so the first failure must not hold up the second
    // round. The type is unsigned so that the first one prints as 4294967295 and not as -1.
    for (const std::uint32_t blank : {0xFFFF'FFFFU, 0U}) {
        const std::string command = "serial " + std::to_string(blank);
        device().command(command);
        // Another validator with the same blank field takes its place.
        const when swap = before_confirmation(shown, [&] { device().command(command); });
        EXPECT_FALSE(programs(shown));
        EXPECT_TRUE(shows(shown, Text::SerialNumberBlankBefore)) << blank;
        EXPECT_TRUE(text_of(shown, "lblResult")
                        .contains(GetString(Text::SerialNumber) + ": " + QString::number(blank)))
            << "shows the field as it stands";
        // The file did arrive. Only the proof that the same validator holds it is lacking.
        EXPECT_TRUE(device().last_download() == samples::all().at(GetParam().file));
    }
}

// Firmware and currency files open different windows, so both kinds are run for each older model.
INSTANTIATE_TEST_SUITE_P(
    Older, SerialNumberInMemory,
    testing::Values(
        OlderDownload{"ZR3Firmware", Model::ZR3, "mnuOpenFirmware", "ZR3.zr3", "frmDownload"},
        OlderDownload{"ZR3Currency", Model::ZR3, "mnuOpenDownload", "ZR3.cr3", "frmCurrDown"},
        OlderDownload{"ZR4Firmware", Model::ZR4, "mnuOpenFirmware", "ZR4.zr4", "frmDownload"},
        OlderDownload{"ZR4Currency", Model::ZR4, "mnuOpenDownload", "ZR4.cr3", "frmCurrDown"}),
    [](const auto& test) { return test.param.name; });

// Runs the job directly instead of through a window, which lets the test pass its own time of 1s
// and its own progress callback.
TEST_F(Programming, DoesNotVouchForAValidatorThatNeverComesBack) {
    start_with({.model = Model::ZR3});
    const auto directory = Global::ReadMergedFileDirectory(
        session(), sandbox.write("new.cr3", samples::cr3(Model::ZR3)));
    // Unplugs on the stage text, when the transfer is over. An earlier unplug would be a transfer
    // failure and not a missing confirmation.
    const auto unplug_after_transfer = [&](const auto& progress) {
        if (progress.stage == GetString(Text::WaitingForRestart)) {
            device().unplug();
        }
    };
    const auto outcome = programming::ProgrammingJob(session(), 1s)
                             .program({{directory.value()}}, {.progress = unplug_after_transfer});
    // The verdict must be Unconfirmed, which leaves open whether the file was accepted. The job
    // returns this to its caller and shows no message itself.
    EXPECT_EQ(outcome.verdict, programming::Outcome::Verdict::Unconfirmed);
    EXPECT_THAT(prompts.said(), IsEmpty());
}

}  // namespace
}  // namespace tessmark::test
