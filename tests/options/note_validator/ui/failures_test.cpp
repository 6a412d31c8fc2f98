#include <QDir>

#include "editor_test.h"
#include "widgets/work_window.h"

namespace tessmark::test {
namespace {

const Bytes kMemoryRead{0x30, 0x05, 0x15};
const Bytes kFlagWrite{0x30, 0x05, 0x58, 0x11};
const Bytes kProgram{0x0B};

struct ReadFailure {
    const char* name;
    Model model;
    sim::Fault fault;
    Text complaint = Text::NonOkResponse;
};

sim::Fault refusal(const Bytes& command, int nth = 1) {
    return {.kind = FaultKind::Refusal, .command = command, .nth = nth};
}

const ReadFailure kReadFailures[] = {
    {"OlderRecord", Model::ZR4, refusal({0x30, 0x05, 0x15, 0x01, 0x0F, 0xFC}),
     Text::WrongTypeOrFirmware},
    // The menu command reads the identity first.
    {"OlderIdentity", Model::ZR4, refusal({0x30, 0x05, 0x15, 0x01, 0x0F, 0xFE, 0x64}, 2)},
    {"OlderSettings",
     Model::ZR4,
     {.kind = FaultKind::ShortReply,
      .command = {0x30, 0x05, 0x15, 0x01, 0x0F, 0xFE, 0x80},
      .length = 100},
     Text::CommunicationErrorWithValidator},
    {"OlderEeprom", Model::ZR4, refusal({0x30, 0x05, 0x06}), Text::EeMemoryReadError},
    {"Flags", Model::ZR5, refusal({0x30, 0x05, 0x58})},
    {"Faces", Model::ZR5, refusal({0x30, 0x05, 0x15, 0x01, 0xFE, 0x00, 0x7F, 0x00})},
    {"DesBlock", Model::ZR5, refusal({0x30, 0x05, 0x06, 0x01, 30}), Text::EeMemoryReadError},
};

class ZrFailedRead : public ZrEditorTest, public testing::WithParamInterface<ReadFailure> {};

TEST_P(ZrFailedRead, ClosesTheWindow) {
    connect_to(GetParam().model, "CCT");
    device().add_fault(GetParam().fault);
    trigger("mnuSetCurOptions");
    ASSERT_TRUE(says(GetParam().complaint) && closes(kEditor));
    EXPECT_EQ(prompts.messages.size(), 1U);
    EXPECT_TRUE(is_enabled("mnuSetCurOptions"));
    EXPECT_FALSE(device().host_has_port_open());
}

INSTANTIATE_TEST_SUITE_P(Steps, ZrFailedRead, testing::ValuesIn(kReadFailures),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(ZrEditorTest, AFaceBlockIsAskedForSixTimesButThereMustBeFaces) {
    connect_to(Model::ZR5);
    device().add_fault(
        {.kind = FaultKind::Refusal, .command = {0x30, 0x05, 0x15, 0x01, 0xFE}, .times = 5});
    open_editor();
    click(editor, "bttnCancel");
    ASSERT_TRUE(closes(kEditor));

    set_record(17, {0});
    trigger("mnuSetCurOptions");
    EXPECT_TRUE(says(Text::NoCurrencyData) && closes(kEditor));
}

TEST_F(ZrEditorTest, AValidatorWithoutEepromKeepsItsOtherOptions) {
    connect_to(Model::ZR5, "CCT");
    for (const Model model : {Model::ZR5, Model::ZR4}) {
        attach({.model = model, .interface = "CCT"});
        answer({0x30, 0x05, 0x3C}, {0xF5});
        open_editor();
        EXPECT_EQ(take_messages(),
                  is_older() ? QStringList() : QStringList{GetString(Text::NoEepromFound)});
        EXPECT_EQ(shows("Frame9"), is_older());
        EXPECT_FALSE(shows("txtKey") || shows("chkDESActive"));
        apply();
        EXPECT_EQ(device().count({0x30, 0x05, 0x06}), 0);
    }
}

TEST_F(ZrEditorTest, ASwappedValidatorIsNotWritten) {
    const std::pair<Text, std::function<void(sim::State&)>> swaps[] = {
        {Text::UnitSerialNumberChanged, [](sim::State& state) { ++state.serial_number; }},
        {Text::UnitFirmwareChanged, [](sim::State& state) { state.firmware.back() = '1'; }},
        {Text::UnitDatasetChanged,
         [](sim::State& state) { state.memory.write(0x12000 + 34, sim::ascii("EUR")); }},
    };
    connect_to(Model::ZR5);
    for (const auto& swap : swaps) {
        open_editor();
        click(editor, "chkCreditJam");
        device().with([&](sim::Device& unit) { swap.second(unit.state()); });
        click(editor, "bttnOK");
        ASSERT_TRUE(closes(kEditor));
        EXPECT_THAT(take_messages(), ElementsAre(GetString(swap.first)));
    }
    EXPECT_EQ(device().count(kFlagWrite) + device().count(kProgram), 0);
}

TEST_F(ZrEditorTest, NothingIsWrittenWithoutTheRightProgram) {
    start_with({.model = Model::ZR60, .unit_code = sim::kSyncSensorUnit, .interface = "CCT"});
    open_editor();
    click(editor, "chkCreditJam");
    Contents before = contents();
    const auto expect_refusal = [&](const QString& complaint) {
        click(editor, "bttnOK");
        // A file that cannot be read is named with the reason on the next line.
        const QStringList said = take_messages();
        ASSERT_EQ(said.size(), 1);
        EXPECT_EQ(said[0].section('\n', 0, 0), complaint);
        EXPECT_TRUE(is_ready_again());
        EXPECT_THAT(changes_since(before), IsEmpty());
    };
    device().add_fault({.kind = FaultKind::Silence, .command = {0x30, 0x05, 0x39}});
    expect_refusal(GetString(Text::CommunicationErrorWithValidator));
    device().clear_faults();

    const QString path = sandbox.program_file("optionZR60_SYNC_DEMOD_SENSORS.cpt");
    Bytes program = read_file(path);
    Global::DeleteFileIfExists(path);
    expect_refusal(GetString(Text::ErrorOpeningOptionFile) + ' ' + path);
    program.back() ^= 1;
    write_file_atomically(path, program);
    expect_refusal(GetString(Text::ErrorOpeningOptionFile) + ' ' + path);

    program.back() ^= 1;
    write_file_atomically(path, program);
    apply();
    EXPECT_EQ(device().command("options"), "flags FD, 1 option images applied\n");
}

TEST_F(ZrEditorTest, OldFirmwareIsAskedForNeitherFlagsNorUnitCode) {
    connect_to(Model::ZR5, "GXP", 318);
    open_editor();
    EXPECT_FALSE(shows("chkCreditJam") || shows("txtAddress"));
    const int unit_code_queries = device().count({0x30, 0x05, 0x39});
    apply();
    EXPECT_EQ(device().count({0x30, 0x05, 0x58}), 0);
    EXPECT_EQ(device().count({0x30, 0x05, 0x39}), unit_code_queries);
}

TEST_F(ZrEditorTest, AFailedApplyKeepsTheWindowAndItsEdits) {
    connect_to(Model::ZR5);
    open_editor();
    click(editor, "chkCreditJam");
    refuse(kFlagWrite);
    for (int attempt = 0; attempt < 2; ++attempt) {
        prompts.answers = {Answer::Yes};
        press_close_box(editor);
        ASSERT_TRUE(says(Text::NonOkResponse) && becomes_idle());
        EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::ConfirmSaveParameters),
                                                 GetString(Text::NonOkResponse) + " (F8 )"));
        EXPECT_TRUE(is_ready_again());
    }
    EXPECT_EQ(device().count(kProgram), 0);

    // The three identity queries still get their SYNC.
    device().clear_faults();
    device().add_fault({.kind = FaultKind::Refusal, .command = {0x11}, .nth = 4});
    const int struck = device().with([](sim::Device& unit) { return unit.faults().struck(); });
    click(editor, "bttnOK");
    EXPECT_THAT(take_messages(),
                ElementsAre(GetString(Text::DownloadError) + " SYNC_CONNECTION_FAIL\r\n" +
                            GetString(Text::FlagByteWrittenNotImage)));
    EXPECT_EQ(device().with([](sim::Device& unit) { return unit.faults().struck(); }), struck + 4);
    EXPECT_TRUE(is_ready_again());
}

TEST_F(ZrEditorTest, ABrokenDownloadIsReportedAndLeavesNoFile) {
    connect_to(Model::ZR5);
    const PrivateFolder temporary;
    const QByteArray usual = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
    open_editor();
    type(editor, "txtLowPulse", "66");
    Contents before = contents();
    device().add_fault({.kind = FaultKind::WrongEcho, .step = sim::Step::Block, .nth = 2});
    click(editor, "bttnOK");
    ASSERT_TRUE(closes(kEditor));
    EXPECT_THAT(take_messages(),
                ElementsAre(GetString(Text::DownloadError) + " DATA_TRANSFER_FAIL\r\n" +
                            GetString(Text::FlagByteWrittenNotImage)));
    EXPECT_THAT(changes_since(before), IsEmpty());
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
    qputenv("TMPDIR", usual);
}

TEST_F(ZrEditorTest, TheWindowStaysWhileItsDownloadRuns) {
    connect_to(Model::ZR5);
    open_editor();
    device().command("pace on");
    click(editor, "bttnOK");
    click(editor, "bttnCancel");
    dynamic_cast<WorkWindow*>(editor)->activated();
    const QString blocks = ' ' + numbered(Text::Of, 3);
    ASSERT_TRUE(eventually([&] { return text_of(editor, "lblPrg1").endsWith(blocks); }));
    screenshot(editor, "options-download");
    ASSERT_TRUE(closes(kEditor));
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::CloseCancelledByDownload),
                                             GetString(Text::ChangesComplete)));
}

TEST_F(ZrEditorTest, AnInterruptedConfigurationWriteIsNotCommitted) {
    connect_to(Model::ZR4);
    open_editor();
    type(editor, "txtLowPulse", "66");
    Contents before = contents();
    refuse({0x30, 0x05, 0x23, 2, 2});
    click(editor, "bttnOK");
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::NonOkResponse) + " (F8 )"));
    EXPECT_EQ(device().count({0x30, 0x05, 0x23, 0}) + device().count({0x01}), 0);
    EXPECT_THAT(changes_since(before), IsEmpty());
    EXPECT_TRUE(is_ready_again());

    device().clear_faults();
    apply();
    EXPECT_EQ(contents()["record 0"], 66);
}

TEST_F(ZrEditorTest, AnUnconfirmedResetKeepsTheWindowAndItsEdits) {
    connect_to(Model::ZR4);
    open_editor();
    type(editor, "txtLowPulse", "66");
    Contents before = contents();
    for (const FaultKind kind : {FaultKind::Silence, FaultKind::Refusal, FaultKind::Unplug}) {
        device().add_fault({.kind = kind, .command = {0x01}});
        click(editor, "bttnOK");
        EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::OlderOptionsNotConfirmed)));
        EXPECT_THAT(changes_since(before), IsEmpty());
        EXPECT_TRUE(is_ready_again());
        EXPECT_EQ(text_of(editor, "txtLowPulse"), "66");
        device().clear_faults();
        if (kind == FaultKind::Unplug) {
            device().replug();
        }
    }
    apply();
    EXPECT_EQ(contents()["record 0"], 66);
}

TEST_F(ZrEditorTest, ComingBackReadsAgainUnlessThereAreEditsOrADownload) {
    connect_to(Model::ZR5);
    open_editor();
    auto* work_window = dynamic_cast<WorkWindow*>(editor);
    set_record(0, {70});
    workspace().download_in_progress = true;
    work_window->activated();
    click(editor, "bttnCancel");
    EXPECT_NE(text_of(editor, "txtLowPulse"), "70");
    workspace().download_in_progress = false;
    work_window->activated();
    EXPECT_EQ(text_of(editor, "txtLowPulse"), "70");

    workspace().download_in_progress = true;
    work_window->activated();
    type(editor, "txtLowPulse", "71");
    workspace().download_in_progress = false;
    const int reads = device().count(kMemoryRead);
    work_window->activated();
    EXPECT_EQ(device().count(kMemoryRead), reads);
    prompts.answers = {Answer::Cancel};
    click(editor, "bttnCancel");
    ASSERT_TRUE(closes(kEditor));
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::ConfirmSaveParameters)));
    EXPECT_EQ(contents()["record 0"], 70);
}

}  // namespace
}  // namespace tessmark::test
