#include "services/port_reason.h"
#include "support/program/host_test.h"

namespace tessmark::test {
namespace {

using Commands = HostTest;

TEST_F(Commands, APortThatWillNotOpenIsOfferedAgainWithItsReason) {
    start_with({});
    device().unplug();
    prompts.answers = {Answer::Retry, Answer::Cancel};
    EXPECT_FALSE(session().open_port());
    const QStringList questions =
        prompts.said().filter(GetString(Text::ErrorOpeningPortRetry) + '\n');
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(prompts.messages.back().title, GetString(Text::PortErrorTitle));

    device().replug();
    PortGuard port = session().open_port();
    port = session().open_port();
    EXPECT_TRUE(commands().sync());
    port.close();
    EXPECT_EQ(commands().poll().status(), REPLY_PORT_NOT_OPEN);
}

TEST_F(Commands, AReplyWithoutAGenericCodeHoldsNoData) {
    start_with({.address = 3});
    const PortGuard port = session().open_port();
    ASSERT_TRUE(commands().sync());
    EXPECT_EQ(device().record().commands.back().address, 3);

    answer({0x07}, {0xF1, 0xF0});
    const GxpReply reply = commands().poll();
    EXPECT_EQ(reply.status(), 0xF1);
    EXPECT_EQ(reply.code(), 0);
    EXPECT_THROW(reply[0], RuntimeError);
    EXPECT_THROW(commands().send_command(Bytes(251, 0x07)), RuntimeError);
}

TEST_F(Commands, EveryModelNamesItself) {
    const std::pair<sim::Options, QString> cases[] = {
        {{.model = Model::ZR3}, "ZR3"},
        {{.model = Model::ZR5}, "ZR5"},
        {{.model = Model::ZR5, .unit_code = 21}, "ZR5SD"},
        {{.model = Model::ZR60, .unit_code = 21}, "ZR60SD"},
        {{.model = Model::ZR800, .firmware_version = 408}, "ZR800"},
        {{.model = Model::ZT120}, "ZT120"},
    };
    start_with({});
    for (const auto& [options, name] : cases) {
        attach(options);
        const PortGuard port = session().open_port();
        EXPECT_EQ(commands().get_model_name(), name);
    }
    EXPECT_EQ(model_of_firmware_text("zt30"), "ZT30");
    EXPECT_EQ(model_of_firmware_text("ZT30E1"), "ZT30");
    EXPECT_EQ(model_of_firmware_text("XR5"), kNoValidator);
}

TEST_F(Commands, TheUnitTypeComesFromTheModelWhenTheDeviceCannotTell) {
    start_with({.model = Model::ZR800});
    const PortGuard port = session().open_port();
    const Bytes request{0x30, 0x05, 0x39};
    device().add_fault({.kind = FaultKind::ShortReply, .command = request, .times = 1});
    ASSERT_TRUE(commands().sync());
    const auto too_short = commands().get_unit_type();
    EXPECT_FALSE(too_short);
    EXPECT_EQ(too_short.code, 0);

    answer(request, {0xF5});
    const auto type = commands().get_unit_type();
    EXPECT_EQ(type.value_or(0), 16);
    EXPECT_EQ(type.code, 0xF5);
}

TEST_F(Commands, OnlyAnOlderValidatorWithoutTheSerialNumberCommandIsReadFromItsIdentityBlock) {
    struct Case {
        Model model;
        bool serial_command;
        bool firmware_text_command;  ///< Whether an older validator knows 0x30 0x05 0x44.
        std::optional<std::uint32_t> serial_number;
    };
    constexpr std::uint32_t kSerial = 4'000'000'123;
    const Case cases[] = {
        {Model::ZR5, true, true, kSerial},
        {Model::ZR4, true, false, kSerial},
        {Model::ZR4, false, false, kSerial},
        // Some older firmware names itself, yet keeps its serial number in memory only.
        {Model::ZR3, false, true, kSerial},
        {Model::ZR4, false, true, kSerial},
        {Model::ZR5, false, true, std::nullopt},
    };
    start_with({});
    for (const Case& test : cases) {
        attach(
            {.model = test.model, .serial_number = kSerial, .serial_command = test.serial_command});
        if (test.firmware_text_command && test.model != Model::ZR5) {
            Bytes text{0xF0};
            for (const char c : device().state().firmware) {
                text.push_back(static_cast<std::uint8_t>(c));
            }
            answer({0x30, 0x05, 0x44}, text);
        }
        const PortGuard port = session().open_port();
        ASSERT_TRUE(commands().sync());
        const auto serial = commands().get_serial_number();
        EXPECT_EQ(std::optional<std::uint32_t>(serial), test.serial_number)
            << device().state().hardware.name << ' ' << test.serial_command;
        EXPECT_EQ(serial.code, test.serial_number ? 0xF0 : 0xF2);
    }
}

TEST_F(Commands, BarCodesAreReadOnlyAsFarAsTheReplyGoes) {
    start_with({});
    const PortGuard port = session().open_port();
    ASSERT_TRUE(commands().sync());
    commands().set_barcode_inhibit(true, false);
    commands().set_barcode_config(3, 1, 18);
    EXPECT_EQ(device().count({0x26, 0xFD}) + device().count({0x24, 3, 1, 18}), 2);
    answer({0x23}, {0xF0, 1, 2, 3, 4});
    EXPECT_EQ(commands().get_barcode_config().value(), (BarcodeConfig{1, 2, 3, 4}));
    answer({0x27}, {0xF0, 1, 2, '4', '2', '!'});
    EXPECT_EQ(commands().get_barcode_data().value().text, "42");

    EXPECT_EQ(parse_barcode_data(GxpReply(Bytes{0xF0, 0})).value().text, "");
    EXPECT_FALSE(parse_barcode_data(GxpReply(Bytes{0xF0, 1, 3, '4', '2'})));
    EXPECT_FALSE(parse_barcode_data(GxpReply(Bytes{0xF0, 1})));
}

TEST_F(Commands, WaitingForADeviceEndsWhenItPollsOrAtTheDeadline) {
    start_with({});
    const PortGuard port = session().open_port();
    device().add_fault({.kind = FaultKind::Refusal, .command = {0x07}, .times = 2});
    EXPECT_TRUE(commands().wait_for_device(60s));
    EXPECT_EQ(device().count({0x07}), 3);
    answer({0x07}, {0xF8});
    EXPECT_FALSE(commands().wait_for_device(1s));
}

}  // namespace
}  // namespace tessmark::test
