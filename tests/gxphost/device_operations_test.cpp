#include "gxphost/device_operations.h"

#include <QRegularExpression>

#include "gxphost/cctalk_key_operations.h"
#include "support/program/host_test.h"

namespace tessmark::test {
namespace {

const Bytes kEepromRead{0x30, 0x05, 0x06, 0x01};
const Bytes kEepromWrite{0x30, 0x05, 0x06, 0x11};
const Bytes kNewerEepromWrite{0x30, 0x05, 0x06, 0x12};
const Bytes kFirmwareText{0x30, 0x05, 0x44};
const Bytes kMemoryRead{0x30, 0x05, 0x15};

/// One operation against a ZT60. `run` puts its result into words, and none when it failed.
struct Operation {
    const char* name;
    QString (*run)(Session&);
    const char* result;
    Bytes request;  ///< The one that the faults strike.
    Text no_port;
    Text no_sync;
    std::optional<Text> no_result;
    bool carries_data = true;
};

QString words(int number) {
    return number == 0 ? QString() : QString::number(number);
}

const Operation kOperations[] = {
    {"ReadEEBlock",
     [](Session& s) { return words(Global::ReadEEBlock(s, 2).value_or(EeBlock{}).back()); }, "255",
     kEepromRead, Text::ErrorOpeningPort, Text::ValidatorCommsError, Text::EeMemoryReadError},
    {"WriteEEBlock",
     [](Session& s) { return words(Global::WriteEEBlock(s, 2, {}, EeLayout::ZR3Type) ? 1 : 0); },
     "1", kEepromWrite, Text::ErrorOpeningPort, Text::ValidatorCommsError, Text::EeMemoryWriteError,
     false},
    {"GetKeyProtectionState",
     [](Session& s) { return words(static_cast<int>(Global::GetKeyProtectionState(s))); },
     "240",
     {0x30, 0x05, 0x3C},
     Text::ErrorOpeningPort,
     Text::ValidatorCommsError,
     {},
     false},
    {"SetDefaultKeyBlock31",
     [](Session& s) { return Global::SetDefaultKeyBlock31(s).value_or(""); }, "907381", kEepromRead,
     Text::ErrorOpeningPort, Text::ValidatorCommsError, Text::EeMemoryReadError},
    {"GetDeviceTypeText", Global::GetDeviceTypeText, "ZT00604081507000", kFirmwareText,
     Text::UnableToOpenPort, Text::NoValidatorFound},
    {"GetFirmwareNumber", [](Session& s) { return words(Global::GetFirmwareNumber(s)); }, "604",
     kFirmwareText, Text::ErrorOpeningPort, Text::NoValidatorFound},
    {"ReadInterfaceTable",
     [](Session& s) {
         const auto entries = Global::ReadInterfaceTable(s);
         return entries.empty() ? QString() : entries.front().code;
     },
     "GXP", kMemoryRead, Text::UnableToOpenPort, Text::NoValidatorFound},
    {"GetSerialNumber",
     GetSerialNumber,
     "4210773",
     {0x30, 0x05, 0x21},
     Text::UploadErrorOpeningPort,
     Text::UploadNoResponseToSync,
     Text::NoResponseToGetData},
    {"GetDataset",
     [](Session& s) { return GetDataset(s).left(3); },
     "GBP",
     {0x30, 0x05, 0x16},
     Text::UploadErrorOpeningPort,
     Text::UploadNoResponseToSync,
     Text::NoResponseToGetData},
    {"GetFullFirmware", GetFullFirmware, "ZT00604081507000", kFirmwareText,
     Text::UploadErrorOpeningPort, Text::UploadNoResponseToSync, Text::NoResponseToGetData},
};

class SharedOperation : public HostTest, public testing::WithParamInterface<Operation> {
protected:
    void SetUp() override {
        start_with({.address = 80, .firmware_version = 408});
        commands().set_retry_parameters({.timeout_seconds = 1, .retries = 1});
    }

    void expect_failure(const sim::Fault& fault, std::optional<Text> message) {
        const auto eeprom = device().state().eeprom;
        device().clear_faults();
        device().add_fault(fault);
        EXPECT_EQ(GetParam().run(session()), "");
        EXPECT_EQ(take_messages(), message ? QStringList{GetString(*message)} : QStringList());
        EXPECT_EQ(device().state().eeprom, eeprom);
        EXPECT_TRUE(port_is_closed());
    }
};

TEST_P(SharedOperation, NeverMakesAResultOfARefusalAShortReplyOrSilence) {
    const Operation& operation = GetParam();
    expect_failure({.kind = FaultKind::Refusal, .command = operation.request, .reply = {0xF8}},
                   operation.no_result);
    if (operation.carries_data) {
        expect_failure({.kind = FaultKind::ShortReply, .command = operation.request},
                       operation.no_result);
    }
    expect_failure({.kind = FaultKind::Refusal, .command = {0x11}}, operation.no_sync);

    device().clear_faults();
    EXPECT_EQ(operation.run(session()), operation.result);
    EXPECT_THAT(take_messages(), IsEmpty());
    // Right after a success, when an earlier reply would be there to be mistaken for this one.
    expect_failure({.kind = FaultKind::Silence, .command = operation.request}, operation.no_result);

    session().ComPort = kPort + 1;
    EXPECT_EQ(operation.run(session()), "");
    EXPECT_TRUE(prompts.said().back().startsWith(GetString(operation.no_port)));
}

INSTANTIATE_TEST_SUITE_P(All, SharedOperation, testing::ValuesIn(kOperations),
                         [](const auto& test) { return test.param.name; });

using DeviceOperations = HostTest;

TEST_F(DeviceOperations, OlderFirmwareIsReadFromMemoryUnlessThatReplyIsShort) {
    start_with({.model = Model::ZR4, .firmware_version = 315});
    EXPECT_EQ(Global::GetDeviceTypeText(session()).toStdString(), device().state().firmware);
    EXPECT_EQ(Global::GetFirmwareNumber(session()), 315);

    device().add_fault({.kind = FaultKind::ShortReply, .command = kMemoryRead, .length = 62});
    EXPECT_EQ(Global::GetDeviceTypeText(session()), "");
    EXPECT_EQ(Global::GetFirmwareNumber(session()), 0);
}

TEST_F(DeviceOperations, TheInterfaceTableIsCountedDownFromItsEnd) {
    start_with({});
    Bytes reply(129, ' ');
    ByteEditor table(reply);
    table.set_u8(0, 0xF0);
    table.set_text(113, 5, "GXPab");
    table.set_text(97, 5, "MDBcd");
    table.set_u8(126, 2);
    answer(kMemoryRead, reply);
    EXPECT_THAT(Global::ReadInterfaceTable(session()),
                ElementsAre(InterfaceEntry{"GXP", "ab"}, InterfaceEntry{"MDB", "cd"}));
    EXPECT_EQ(device().count({0x30, 0x05, 0x15, 0x01, 0x00, 0x37, 0xFF, 0x80}), 1);

    device().clear_faults();
    table.set_u8(126, 9);
    answer(kMemoryRead, reply);
    EXPECT_THROW(Global::ReadInterfaceTable(session()), RuntimeError);
    EXPECT_TRUE(port_is_closed());
}

TEST_F(DeviceOperations, PollDeviceAndTheSyncTestTellTheState) {
    start_with({});
    session().debug_log().DebugLogEnabled = true;
    EXPECT_EQ(Global::PollDevice(session()), 0);
    device().with([](sim::Device& device) { device.state().software_error = true; });
    EXPECT_EQ(Global::PollDevice(session()), 0xF6);
    device().add_fault({.kind = FaultKind::Silence, .command = {0x07}});
    EXPECT_EQ(Global::PollDevice(session()), 0);

    Global::LogSyncTest(session());
    answer({0x11}, {0xF8});
    Global::LogSyncTest(session());
    EXPECT_THAT(read_text(sandbox.file("debug.log")).toStdString(),
                testing::ContainsRegex("> POLL.*< NO_REPLY.*sync OK.*unable to send sync"));
}

TEST_F(DeviceOperations, TheProgrammingSpeedIsTheHighestThatWorks) {
    const auto speed_with = [this](const sim::Fault& fault) {
        attach({.model = Model::ZR3});
        device().add_fault(fault);
        return Global::SetProgSpeed(session()) ? session().link().GetBaud() : 0;
    };
    const Bytes top_speed{0x30, 0x05, 0x20, 136};
    start_with({});
    EXPECT_EQ(speed_with({.command = {0xEE}}), 112500);
    EXPECT_EQ(speed_with({.kind = FaultKind::Refusal, .command = top_speed}), 28800);
    EXPECT_EQ(speed_with({.kind = FaultKind::LostReply, .command = {0x11}, .nth = 2, .times = 3}),
              62500);
    EXPECT_EQ(speed_with({.kind = FaultKind::Refusal, .command = {0x11}, .nth = 2}), 0);
    EXPECT_THAT(take_messages(), IsEmpty());
    EXPECT_EQ(speed_with({.kind = FaultKind::Refusal, .command = {0x11}}), 0);
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::NoReplyFromValidator)));
    EXPECT_TRUE(port_is_closed());
}

TEST_F(DeviceOperations, WaitForResetEndsAfterFourQuietPollsOrAtItsDeadline) {
    start_with({});
    device().with([](sim::Device& device) { device.state().reset_unreported = false; });
    device().add_fault({.kind = FaultKind::Refusal,
                        .command = {0x07},
                        .nth = 2,
                        .times = 1,
                        .reply = {0xF0, 0xF1}});
    EXPECT_TRUE(Global::WaitForReset(session()));
    EXPECT_EQ(device().count({0x07}), 6);

    answer({0x07}, {0xF0, 0xE8, 0xF1});
    EXPECT_TRUE(Global::WaitForReset(session()));
    EXPECT_GT(device().count({0x07}), 6 + 4);
    EXPECT_TRUE(port_is_closed());
}

class CcTalkKey : public HostTest {
protected:
    void SetUp() override { start_with({.model = Model::ZR4}); }
    Bytes block(int number) { return device().state().eeprom.at(number); }
    void set_block(int number, const Bytes& bytes) {
        device().with([&](sim::Device& device) { device.state().eeprom.at(number) = bytes; });
    }
};

TEST_F(CcTalkKey, AValidatorWithoutAKeyGetsTheOneThatTheUserIsTold) {
    session().debug_log().DebugLogEnabled = true;
    EXPECT_EQ(Global::SetDefaultCcTalkKey(session()), KeyProtection::Unknown);
    const QString told = take_messages().at(0).right(6);
    ASSERT_TRUE(told.contains(QRegularExpression("^[0-9]{6}$")));
    Bytes expected(64, 0xFF);
    for (int digit = 0; digit < 6; ++digit) {
        expected[3 + digit] = told[digit].digitValue();
    }
    EXPECT_EQ(block(1), expected);
    EXPECT_EQ(device().count(kEepromWrite), 1);

    Global::SetDefaultCcTalkKey(session());
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::DefaultCctalkKeySet)));
    EXPECT_EQ(block(1), expected);
    // Nothing but the names of codes.
    EXPECT_FALSE(read_text(sandbox.file("debug.log")).contains(QRegularExpression("< OK [^\r\n]")));
}

TEST_F(CcTalkKey, TheUsersKeyIsClearedOnlyWithConsent) {
    Bytes bytes(64, 7);
    set_block(1, bytes);
    Global::SetDefaultCcTalkKey(session());
    EXPECT_EQ(take_messages().back(), GetString(Text::DefaultKeyNotSet));
    EXPECT_EQ(block(1), bytes);

    prompts.answers = {Answer::Yes, Answer::Yes};
    device().add_fault({.kind = FaultKind::Refusal, .command = kEepromWrite, .times = 1});
    Global::SetDefaultCcTalkKey(session());
    EXPECT_EQ(take_messages().back(), GetString(Text::ErrorWritingCctalkKey));

    Global::SetDefaultCcTalkKey(session());
    EXPECT_EQ(take_messages().back(), GetString(Text::CctalkKeyResetToDefault));
    ByteEditor(bytes).fill(9, 7, 0xFF);
    EXPECT_EQ(block(1), bytes);
}

TEST_F(CcTalkKey, NothingIsWrittenAfterAShortReadOrARefusal) {
    device().add_fault({.kind = FaultKind::ShortReply, .command = kEepromRead, .length = 64});
    Global::SetDefaultCcTalkKey(session());
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::EeMemoryReadError)));

    answer({0x30, 0x05, 0x3C}, {0xF5});
    EXPECT_EQ(Global::SetDefaultCcTalkKey(session()), KeyProtection::NotOnThisValidator);
    EXPECT_EQ(device().count(kEepromWrite), 0);
}

TEST_F(CcTalkKey, TheDefaultKeyComesFromTheSettingsUnlessTheBlockHasOne) {
    secrets().set_text(secret::kDefaultCcTalkKey, "12x456");
    EXPECT_THROW(Global::SetDefaultKeyBlock31(session()), RuntimeError);
    secrets().set_text(secret::kDefaultCcTalkKey, "908172");
    EXPECT_EQ(Global::SetDefaultKeyBlock31(session()), "908172");
    EXPECT_EQ(block(31)[0], 9);

    Bytes bytes(64, 4);
    set_block(31, bytes);
    EXPECT_EQ(Global::SetDefaultKeyBlock31(session()), "444444");
    ByteEditor(bytes).fill(6, 7, 0xFF);
    EXPECT_EQ(block(31), bytes);
    EXPECT_EQ(device().count(kNewerEepromWrite), 2);
}

}  // namespace
}  // namespace tessmark::test
