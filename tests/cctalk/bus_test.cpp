#include <ctime>

#include <gmock/gmock.h>

#include "cctalk/tool/bus_tool.h"
#include "services/texts.h"
#include "simulator/abilities/cctalk_bus.h"
#include "simulator/simulator.h"
#include "standins/zentrix/zentrix_binding.h"
#include "support/printers.h"
#include "support/sandbox.h"
#include "support/scripted_prompts.h"

namespace tessmark::ccTalk {
namespace {

using sim::FaultKind;
using sim::cctalk::Link;
using testing::ElementsAre;

cctDevice validator_on(Link link) {
    return {.Address = kBillValidator,
            .HostAddress = kHostAddress,
            .Checksum8bit = link != Link::Crc,
            .Encrypted = link == Link::Encrypted,
            .Key = "123456",
            .RetryCount = 2,
            .CatID = "Box"};
}

TEST(CcTalkPacket, CheckBytesAreThoseOfTheStandard) {
    EXPECT_THAT(SealPacket(validator_on(Link::Checksum), Header::SimplePoll, {}),
                ElementsAre(40, 0, 1, 254, 217));
    // The standard's worked example: a reset of the device at address 40.
    EXPECT_THAT(SealPacket(validator_on(Link::Crc), Header{1}, {}), ElementsAre(40, 0, 70, 1, 63));

    const ZentrixBinding zentrix;
    ZentrixRecord input{.byteCount = 9, .dataBytes = "123456789"};
    ZentrixRecord output{};
    zentrix.calcCRC(&output, &input);
    EXPECT_THAT(output.crcResult, ElementsAre(0x31, 0xC3));
    input.byteCount = 257;
    EXPECT_EQ(zentrix.Encrypt(&output, &input), 0);
}

TEST(CcTalkPacket, NoDamagedBitAndNoWrongKeyPassesTheCheck) {
    for (const Link link : {Link::Checksum, Link::Crc, Link::Encrypted}) {
        const auto passes = [&](const Bytes& wire) {
            return CheckReplyChecksum(validator_on(link), DecryptReply(validator_on(link), wire));
        };
        const sim::cctalk::Message reply{1, 40, 0, {7, 3, 0, 3, 1, 0, 0, 0, 0, 0, 0}};
        const Bytes wire = sim::cctalk::packed(reply, link, {1, 2, 3, 4, 5, 6});
        EXPECT_TRUE(passes(wire));
        for (std::size_t bit = 0; bit < 8 * wire.size(); ++bit) {
            Bytes damaged = wire;
            damaged[bit / 8] ^= 1 << (bit % 8);
            EXPECT_FALSE(passes(damaged)) << bit;
        }
        EXPECT_EQ(passes(sim::cctalk::packed(reply, link, {1, 2, 3, 4, 5, 7})),
                  link != Link::Encrypted);
    }
}

TEST(CcTalkTable, ReadsEitherLineEndAndRefusesWhatCannotBeSent) {
    const test::Sandbox sandbox;
    const auto load = [&](std::string_view text) {
        CommandTable table;
        LoadCommandTable(table, sandbox.write("table.cfg", bytes_of(text)));
        return table;
    };
    const CommandTable table = load("164,Enable,Payout,1,7,\r\n 231,Inhibit,Bill,2,0\n\n");
    ASSERT_EQ(table.size(), 2U);
    EXPECT_EQ(table[0].DataToSend[0], 165);
    EXPECT_EQ(table[1].CommandName, "Inhibit");
    EXPECT_EQ(table[1].DataToSend[1], 255);
    EXPECT_EQ(table[1].ReplyDataLength, 7)
        << "a field without its comma is that of the line before";
    for (const char* text : {"256,a,b,0,0,", "1,a,b,52,0,", "1,a,b,0,0,c,d,"}) {
        EXPECT_THROW(load(text), RuntimeError) << text;
    }
}

class CcTalkBus : public testing::Test, protected ToolView {
protected:
    CcTalkBus() {
        qputenv("TESSMARK_PORTS", ("7=" + simulator.path()).c_str());
        session.ComPort = 7;
        session.secrets().set_text(secret::kCcTalkCode, "123456");
        bus.load_commands();
    }

    void flash_lamp(Direction /*direction*/) override {}
    void show_traffic(Direction direction, const QString& text) override {
        (direction == Direction::Command ? command_line : reply_line) = text;
    }
    void show_state() override {}
    void show_credit(const QString& /*currency*/) override {}

    test::Sandbox sandbox;
    test::ScriptedPrompts prompts;
    LanguageObject language{sandbox.places().program, "en"};
    Session session{sandbox.places(), prompts};
    sim::Simulator simulator{{.model = sim::Model::CcTalk}};
    Bus bus{session, *this};
    cctDevice device = validator_on(Link::Encrypted);
    QString command_line;
    QString reply_line;
};

TEST_F(CcTalkBus, OnlyADamagedReplyIsAskedForAgain) {
    const struct {
        sim::Fault fault;
        int sends;
        bool answered;
        const char* line;
    } cases[] = {
        {{.kind = FaultKind::BadCrc, .times = 1}, 2, true, "Box reply: 1 0 48 0 55 "},
        {{.kind = FaultKind::BadCrc}, 2, false, "Box reply:  No reply from Box, Checksum fail!"},
        {{.kind = FaultKind::WrongEcho}, 2, false, "Box reply:  No reply from Box, Checksum fail!"},
        {{.kind = FaultKind::Refusal, .reply = Bytes(252)},
         2,
         false,
         "Box reply:  No reply from Box, Checksum fail!"},
        {{.kind = FaultKind::Silence}, 1, false, "Box reply:  No reply from Box, Timeout!"},
    };
    for (const auto& expected : cases) {
        const int before = simulator.count({254});
        simulator.add_fault(expected.fault);
        EXPECT_EQ(bus.send(Header::SimplePoll, device).answered(), expected.answered);
        EXPECT_EQ(simulator.count({254}) - before, expected.sends);
        EXPECT_EQ(command_line, "Host command: Simple poll to Box. Data: 40 0 182 254 33 ");
        EXPECT_EQ(reply_line, expected.line);
        EXPECT_FALSE(simulator.host_has_port_open());
        simulator.clear_faults();
    }
}

TEST_F(CcTalkBus, AFailedExchangeLeavesNothingOfTheOneBefore) {
    EXPECT_EQ(ReplyDataToText(bus.send(Header::RequestProductCode, device)), "ZR0800");
    simulator.unplug();
    const cctCommand& command = bus.send(Header::RequestProductCode, device);
    EXPECT_FALSE(command.reply);
    EXPECT_EQ(ReplyDataToText(command), "");
    simulator.replug();
    simulator.command("serial 0x563412");
    EXPECT_EQ(ReplyDataToLong(bus.send(Header::RequestSerialNumber, device)), 0x12345600);
}

TEST_F(CcTalkBus, WaitingDoesNotSpin) {
    for (const FaultKind kind : {FaultKind::Silence, FaultKind::Unplug}) {
        simulator.clear_faults();
        simulator.add_fault({.kind = kind});
        const std::clock_t start = std::clock();
        EXPECT_TRUE(bus.send(Header::SimplePoll, device).TimeOut);
        EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC / 5) << "processor time in a second's wait";
    }
}

TEST_F(CcTalkBus, ASendWithoutAReplyReachesTheDevice) {
    cctCommand& command = device.cctCommand();
    command.header = Header::SimplePoll;
    command.SendNSCommand(7, device);
    EXPECT_TRUE(
        simulator.wait_until([](sim::Device& heard) { return !heard.record().commands.empty(); }));
    EXPECT_FALSE(device.cctCommand().reply);
}

TEST_F(CcTalkBus, ALogThatCannotBeWrittenIsReportedOnce) {
    device.LogFileActive = true;
    device.LogFilePath = sandbox.places().documents;
    EXPECT_TRUE(bus.send(Header::SimplePoll, device).answered());
    EXPECT_TRUE(bus.send(Header::SimplePoll, device).answered());
    ASSERT_EQ(prompts.said().size(), 1);
    EXPECT_TRUE(prompts.said()[0].startsWith("Error writing to file " + device.LogFilePath + '\n'));
    EXPECT_TRUE(prompts.said()[0].contains(device.LogFilePath + ": ")) << "with the reason";
}

TEST_F(CcTalkBus, ACoinAcceptorAndAPayoutAreEnabledInTheClear) {
    BusTool tool(session, *this);
    ASSERT_TRUE(tool.load());
    const std::pair<std::uint8_t, const char*> cases[] = {
        {kHostAddress, ""},
        {kCoinAcceptor, "Host command: Modify inhibit status to Box. Data: 2 2 1 231 15 255 6 "},
        {kPayout, "Host command: Enable hopper to Box. Data: 3 1 1 164 165 178 "},
    };
    for (const auto& [address, line] : cases) {
        device = validator_on(Link::Encrypted);
        device.Address = address;
        device.set_data(address == kCoinAcceptor ? Bytes{15} : Bytes());
        EXPECT_FALSE(tool.EnableDevice(device)) << "only the bill validator is on the bus";
        EXPECT_EQ(command_line, line);
    }
}

TEST_F(CcTalkBus, ThePollQueueKeepsPollsAndDropsOtherCommands) {
    BusTool tool(session, *this);
    ASSERT_TRUE(tool.load() && tool.find_device([](const QString&) {}));
    for (const Header header : {Header::SimplePoll, Header::ReadBufferedBillEvents}) {
        device.NextCommand = header;
        tool.poll_queue.push_back(std::make_shared<cctDevice>(device));
    }
    EXPECT_TRUE(tool.serve_poll_queue());
    simulator.command("event 11");
    simulator.add_fault({.kind = FaultKind::BadCrc, .times = 5 * 8});
    EXPECT_TRUE(tool.serve_poll_queue());
    EXPECT_THAT(tool.state().events, ElementsAre("Stacker removed"));
    EXPECT_EQ(tool.poll_queue.size(), 1U);

    simulator.unplug();
    EXPECT_FALSE(tool.serve_poll_queue());
    EXPECT_THAT(prompts.said(), ElementsAre("Command send timeout on 159"));
}

}  // namespace
}  // namespace tessmark::ccTalk
