#include <QDir>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "settings_fixture.h"
#include "simulator/layouts.h"
#include "widgets/work_window.h"

namespace tessmark::test {
namespace {

using sim::FaultKind;
using sim::Model;
using testing::ElementsAre;
using testing::IsEmpty;

class SettingsFaults : public SettingsWindow {
protected:
    void reactivate() const { dynamic_cast<WorkWindow*>(editor)->activated(); }

    void set_table(int offset, const Bytes& bytes) {
        device().with([&](sim::Device& unit) {
            unit.state().memory.write(sim::layout::table_memory::kDataset + offset, bytes);
            return true;
        });
    }
};

TEST_F(SettingsFaults, EachFailedStepOfTheReadHasItsMessageAndClosesThePort) {
    open_for({.model = Model::ZR61});
    const auto refusal = [](Bytes command, Bytes reply, int nth = 1) {
        return sim::Fault{
            .kind = FaultKind::Refusal, .command = command, .nth = nth, .reply = reply};
    };
    const auto cut_short = [](Bytes command, int nth = 1) {
        return sim::Fault{
            .kind = FaultKind::ShortReply, .command = command, .nth = nth, .length = 3};
    };
    const std::pair<sim::Fault, Text> cases[] = {
        {refusal({0x07}, {0xF8}), Text::UploadNoResponseToPoll},
        {refusal({0x07}, {0xF0, 0xE8, 0xF6}), Text::UploadSoftwareError},
        {refusal({0x07}, {0xFA, 0xF6}), Text::UploadSoftwareError},
        {cut_short({0x0C}), Text::NoResponseToSerialNumber},
        {refusal({0x30, 0x05, 0x47}, {0xF2}), Text::CommandNotImplemented},
        {refusal({0x30, 0x05, 0x71}, {0xF2}), Text::ConfigTableStartNotImplemented},
        {cut_short({0x30, 0x05, 0x15}, 9), Text::NoResponseToTableBlock},
        {{.kind = FaultKind::ShortReply, .command = {0x30, 0x05, 0x15}, .times = 1},
         Text::NoResponseToGetData},
        {cut_short({0x30, 0x05, 0x68}), Text::EepromNoResponseToSync},
        {cut_short({0x30, 0x05, 0x06}, 7), Text::NoResponseToEeprom},
        {refusal({0x30, 0x05, 0x06, 0x01, 23}, {0xF8}), Text::CommunicationErrorWithValidator},
    };
    for (const auto& [fault, text] : cases) {
        prompts.messages.clear();
        device().add_fault(fault);
        reactivate();
        device().clear_faults();
        EXPECT_THAT(prompts.said(), ElementsAre(GetString(text)));
        EXPECT_FALSE(is_ready());
        EXPECT_FALSE(device().host_has_port_open());
    }
    screenshot(editor, "reading");

    device().add_fault(refusal({0x30, 0x05, 0x69}, {0xF2}));
    reactivate();
    EXPECT_TRUE(is_ready());
}

TEST_F(SettingsFaults, ADamagedTableIsReportedAndNeverOffered) {
    start_with({.model = Model::ZT60});
    set_table(41, {2});
    open();
    EXPECT_THAT(prompts.said(), ElementsAre(GetString(Text::DatasetMayBeCorrupted)));
    EXPECT_TRUE(is_ready());

    expects_error_trap = true;
    set_table(11, {0, 0, 0, 0});
    reactivate();
    EXPECT_TRUE(prompts.has_said("in procedure UpdateSettingData of Form frmZTSettings"));
    EXPECT_FALSE(is_ready());
    EXPECT_FALSE(device().host_has_port_open());
    press_close_box(editor);
    EXPECT_TRUE(closes("frmZTSettings"));
}

TEST_F(SettingsFaults, AMultiplierTooLargeForItsBoxIsMentionedOnceAndKept) {
    start_with({.model = Model::ZT60});
    set_table(38, {0, 0x03, 0xE8});
    open();
    click_cell(editor, "lvMDB", 1, 1);
    enter(editor, "txtMDB", "65000");
    EXPECT_THAT(prompts.said(), ElementsAre(GetString(Text::EnterValidValue1To255),
                                            "65000 " + GetString(Text::TargetInvalidValueSetting)));
    EXPECT_EQ(text_of(editor, "txtGXPMult"), "");
    EXPECT_EQ(channel_nodes(editor).front(), channel_node(zt::kDeviceEditor, 1, "GBP 5000", 5));
}

TEST_F(SettingsFaults, ADeviceThatDemandsEncryptionIsReadOnTheCurrentPort) {
    start_with({.model = Model::ZT60});
    settings().set_number(setting::kPort, kPort + 1);
    device().command("encryption on");
    open();
    ASSERT_TRUE(is_ready());
    EXPECT_THAT(prompts.said(), ElementsAre());
    EXPECT_EQ(session().ComPort, kPort);
    EXPECT_EQ(rows_of(editor, "lvIFList").size(), 7);
    EXPECT_EQ(channel_nodes(editor).size(), 3);
    click(editor, "chkStrim");
    apply();
}

TEST_F(SettingsFaults, ABrokenDownloadIsNamedAndCanBeTriedAgain) {
    open_for({.model = Model::ZT120});
    check_interface("SIO");
    device().add_fault({.kind = FaultKind::Unplug, .step = sim::Step::Block, .nth = 2});
    click(editor, "bttnUpdate");
    ASSERT_TRUE(says(Text::TargetDownloadError));
    EXPECT_THAT(prompts.said(),
                ElementsAre(GetString(Text::DownloadError) + " DATA_TRANSFER_FAIL"));
    EXPECT_EQ(updates(), 0);

    device().replug();
    apply();
    EXPECT_EQ(ByteView(block()).text(9, 3), "SIO");
}

// A ZR61 has no MDB or MX26 page. A broken download locks the tabs and the read after it unlocks
// them: neither brings those pages within reach of the row of tabs.
TEST_F(SettingsFaults, LockingAndUnlockingLeaveTheHiddenPagesOutOfReach) {
    open_for({.model = Model::ZR61});
    auto* tabs = find<QTabWidget>(editor, "SSTab1");
    ASSERT_FALSE(tabs->isTabVisible(3) || tabs->isTabVisible(4));
    ASSERT_THAT(hidden_pages_reached(tabs), IsEmpty());

    click(editor, "chkStrim");
    device().add_fault({.kind = FaultKind::Unplug, .step = sim::Step::Block, .nth = 2});
    click(editor, "bttnUpdate");
    ASSERT_TRUE(says(Text::TargetDownloadError));
    EXPECT_THAT(hidden_pages_reached(tabs), IsEmpty());

    device().replug();
    reactivate();
    ASSERT_TRUE(becomes_idle());
    ASSERT_TRUE(is_ready());
    EXPECT_TRUE(tabs->isTabEnabled(5));
    EXPECT_THAT(hidden_pages_reached(tabs), IsEmpty());
}

TEST_F(SettingsFaults, ABrokenDownloadSaysWhatWasWrittenBeforeIt) {
    open_for({.model = Model::ZR800});
    click(editor, "chkStrim");
    device().add_fault({.kind = FaultKind::Unplug, .step = sim::Step::Block, .nth = 2});
    click(editor, "bttnUpdate");
    ASSERT_TRUE(says(Text::TargetDownloadError));
    EXPECT_THAT(prompts.said(),
                ElementsAre(GetString(Text::TargetDownloadError) + " DATA_TRANSFER_FAIL\r\n" +
                            GetString(Text::CardBlockWrittenNotSettings)));
    EXPECT_EQ(device().count({0x30, 0x05, 0x06, 0x12, 31}), 1);
    EXPECT_EQ(updates(), 0);
}

TEST_F(SettingsFaults, NothingDisturbsAReadOrADownload) {
    open_for({.model = Model::ZR800});
    {
        const auto* bar = find<QProgressBar>(editor, "prg1");
        const when reading([&] { return bar->value() > 2 && bar->value() < bar->maximum(); },
                           [&] { dynamic_cast<WorkWindow*>(editor)->unload(); });
        device().command("pace on");
        const when said([&] { return prompts.has_said(Text::CloseCancelledByRetrieval); },
                        [&] { device().command("pace off"); });
        reactivate();
    }
    ASSERT_TRUE(is_ready());

    const QTemporaryDir temporary;
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
    device().command("pace on");
    click(editor, "chkStrim");
    click(editor, "bttnUpdate");
    EXPECT_TRUE(QDir(temporary.path()).isEmpty()) << "the file with the keys is still there";
    const int reads = device().count({0x30, 0x05, 0x71});
    reactivate();
    trigger("mnuZR800Bezel");
    EXPECT_TRUE(prompts.has_said(Text::PortInUseByAnotherActivity));
    press_close_box(editor);
    EXPECT_TRUE(says(Text::CloseCancelledByDownload));
    screenshot(editor, "downloading");
    device().command("pace off");

    ASSERT_TRUE(closes("frmZTSettings"));
    EXPECT_EQ(updates(), 1);
    EXPECT_EQ(device().count({0x30, 0x05, 0x71}), reads);
    EXPECT_EQ(device().count({0x30, 0x05, 0x13}), 0);
}

TEST_F(SettingsFaults, AnUpdateThatCannotStartSaysWhyAndOffersExit) {
    open_for({.model = Model::ZR61});
    const auto fails_with = [&](const QString& text) {
        reactivate();
        prompts.messages.clear();
        click(editor, "chkStrim");
        click(editor, "bttnUpdate");
        device().clear_faults();
        EXPECT_TRUE(prompts.has_said(text)) << text.toStdString();
        EXPECT_FALSE(can_apply());
        EXPECT_TRUE(find(editor, "bttnExit1")->isEnabled());
        EXPECT_FALSE(device().host_has_port_open());
    };
    device().add_fault(
        {.kind = FaultKind::Refusal, .command = {0x30, 0x05, 0x39}, .reply = {0xF0, 35}});
    fails_with(GetString(Text::UnknownValidatorModel));
    device().add_fault({.kind = FaultKind::Refusal, .command = {0x30, 0x05, 0x06, 0x12}});
    fails_with(GetString(Text::CommunicationErrorWithValidator));
    // Two belong to the read, one to its interface table and one to the preparation.
    device().add_fault({.kind = FaultKind::Refusal, .command = {0x11}, .nth = 5});
    fails_with(GetString(Text::AdviceWithErrorCode)
                   .arg(GetString(Text::ContactCustomerSupport), "100005"));
    set_table(15, {0x40, 0x1F});
    fails_with(GetString(Text::DatasetWrongLength));
    QFile::remove(sandbox.program_file("ZR61OptionUpdate.bin"));
    expects_error_trap = true;
    fails_with("ZR61OptionUpdate.bin");
    EXPECT_TRUE(device().record().downloads.empty());
}

TEST_F(SettingsFaults, WithoutTheCrcTableNothingIsSent) {
    QFile::remove(sandbox.program_file("tables.crc"));
    open_for({.model = Model::ZT60});
    click(editor, "chkStrim");
    const auto commands = device().record().commands.size();
    click(editor, "bttnUpdate");
    EXPECT_EQ(prompts.said().count(GetString(Text::ErrorOpeningCrcTables)), 2);
    EXPECT_EQ(device().record().commands.size(), commands);
}

TEST_F(SettingsFaults, TheSimulatorRefusesAnUpdateWithAnyBadCrc) {
    open_for({.model = Model::ZT60});
    click(editor, "chkStrim");
    apply();
    const sim::Download good = device().record().downloads.back();
    const std::size_t data = 128 + ByteView(good.image).be32(7);
    for (const auto& [offset, reason] : {std::pair{126, "bad interface block CRC"},
                                         {128 + 447, "bad option image CRC"},
                                         {4096 + 334, "bad table CRC"},
                                         {4096 + 3000, "bad face CRC"}}) {
        sim::Download bad = good;
        bad.image[data + offset] ^= 1;
        EXPECT_EQ(device().with<sim::OptionUpdate>([&](auto& unit) {
            unit.on_download(bad);
            return unit.refusal();
        }),
                  reason);
    }
    EXPECT_EQ(updates(), 1);
}

}  // namespace
}  // namespace tessmark::test
