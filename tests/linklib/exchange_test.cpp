/*
 * Drives the link library's packet exchange against a terminal simulated in the same process. A
 * test starts a command on another thread, reads the request bytes at the device end, writes an
 * answer there and then checks the reply that the command returns. The second half looks at
 * opening and closing the port, unframed traffic and the packet log. The tests share the fixture's
 * link, whose sequence bit changes with each answered packet, so the order of the exchanges
 * decides which bytes are expected.
 */
#include <array>
#include <future>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "corvalink_fixture.h"
#include "linklib/codec/frame.h"
#include "terminal/test_terminal.h"

namespace tessmark {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Start byte 0x7F, address and sequence byte, data length, data, then the checksum with its low
// byte first. The top bit of the second byte is the sequence bit: set here, clear in the poll
// below.
const Bytes kSyncOnWire{0x7F, 0x80, 0x01, 0x11, 0x65, 0x82};
const Bytes kPollOnWire{0x7F, 0x00, 0x01, 0x07, 0x11, 0x88};

// Builds the bytes as they travel, with start byte, length, doubled 0x7F bytes and checksum added
// by Frame.
Bytes framed(std::uint8_t address_and_sequence, const Bytes& data) {
    return link::Frame(address_and_sequence, data).wire_bytes().to_bytes();
}

// The head is taken by value, so a chain such as a + b + c leaves the named operands unchanged.
Bytes operator+(Bytes head, const Bytes& tail) {
    append(head, tail);
    return head;
}

class Exchange : public test::CorvalinkFixture {
protected:
    void SetUp() override {
        // The port must be mapped to the simulated device before OpenPort looks for it.
        device.map_as(kPort);
        ASSERT_EQ(link.OpenPort(kPort), 1);
        // The first argument is the wait in seconds for one attempt, the second the number of
        // resends. One long attempt keeps a slow machine from causing a second packet that a test
        // would read as the next request.
        set_retries(20, 0);
    }

    // A command blocks until its reply arrives, so it runs on its own thread while the test plays
    // the device. The data is copied into the lambda because the caller's temporary may be gone
    // before the thread reads it.
    std::future<ReplyPacket> start(const Bytes& data) {
        return std::async(std::launch::async, [this, data] { return command(data); });
    }

    /// Sends `data`, expects `on_wire` and has the device send `answer`.
    ReplyPacket converse(const Bytes& data, const Bytes& on_wire, const Bytes& answer) {
        auto reply = start(data);
        // Reading the whole request first makes sure that the answer comes after it, as an answer
        // written earlier would not belong to this command.
        EXPECT_EQ(device.read(on_wire.size()), on_wire);
        device.write(answer);
        return reply.get();
    }

    test::TestTerminal device;
};

TEST_F(Exchange, PacketsAndSequenceBits) {
    EXPECT_EQ(device.line().baud, 9600);
    EXPECT_TRUE(device.line().two_stop_bits);
    EXPECT_EQ(converse({0x11}, kSyncOnWire, framed(0x80, {0xF0})).status, REPLY_RECEIVED);
    EXPECT_THAT(data_of(converse({0x07}, kPollOnWire, framed(0, {0xF0, 0x7F, 0xE8}))),
                ElementsAre(0xF0, 0x7F, 0xE8));

    ReplyPacket last{};
    EXPECT_EQ(data_of(*link.GetLastTxPacket(&last)), kPollOnWire);
    EXPECT_THAT(data_of(*link.GetLastRxPacket(&last)),
                ElementsAre(0x7F, 0, 3, 0xF0, 0x7F, 0xE8, testing::_, testing::_));

    // The answered poll moved the sequence bit on to 0x80. Flipping it by hand brings it back to
    // 0, so the same poll bytes are expected a second time.
    link.FlipSeq();
    const ReplyPacket reset = converse({0x07}, kPollOnWire, framed(0, {0xF1, 0x01}));
    EXPECT_EQ(reset.status, 0xF1);
    // A status other than 0xF0 comes back without data: the 0x01 that followed 0xF1 is not
    // counted.
    EXPECT_EQ(reset.length, 0);

    link.SetDownloadGXPAddress(5);
    // Address 5 joined with the sequence bit 0x80 gives 0x85.
    EXPECT_THAT(data_of(converse({0x07}, framed(0x85, {0x07}), framed(0x85, {0x01}))),
                ElementsAre(0x01));
}

TEST_F(Exchange, TheWorstStuffingGoesOutWholeAndLongerDataNotAtAll) {
    const Bytes worst(250, 0x7F);
    auto reply = start(worst);
    // Each 0x7F in the data is doubled on the wire while the length byte still counts 250, which
    // makes 3 + 500 = 503 bytes before the checksum.
    EXPECT_EQ(device.read(503), (Bytes{0x7F, 0x00, 250} + worst + worst));
    EXPECT_EQ(device.read(2).size(), 2);
    const Bytes answer = Bytes{0xF0} + Bytes(249, 0x7F);
    device.write(framed(0, answer));
    EXPECT_EQ(data_of(reply.get()), answer);

    // 251 bytes are one more than a packet can hold. The caller sees a time-out, yet nothing
    // reaches the device.
    EXPECT_EQ(command(Bytes(251, 1)).status, REPLY_TIMED_OUT);
    EXPECT_TRUE(device.is_quiet());
}

TEST_F(Exchange, OnlyASoundReplyWithTheRightSequenceBitCounts) {
    Bytes bad_crc = framed(0x80, {0xF0, 1});
    // The last byte belongs to the checksum, so one changed bit there spoils an otherwise good
    // packet.
    bad_crc.back() ^= 1;
    // The length byte 0xFB announces 251 data bytes, one above the limit, so the bytes after it
    // must not be collected as a packet.
    const Bytes too_long = Bytes{0x7F, 0x80, 0xFB} + Bytes(300, 0xF0);
    // Nine data bytes are announced and one arrives. The start byte of the next packet has to end
    // this one, or the good packet would be swallowed as its data.
    const Bytes cut_off{0x7F, 0x80, 0x09, 0xF0};
    const Bytes stream =
        bad_crc + framed(0, {0xF0, 2}) + too_long + cut_off + framed(0x80, {0xF0, 3});
    EXPECT_THAT(data_of(converse({0x11}, kSyncOnWire, stream)), ElementsAre(0xF0, 3));
}

TEST_F(Exchange, ResendsTheSamePacketUntilTheRetriesAreUsedUp) {
    // One second for each attempt and two resends make three packets of 6 bytes, 18 in all, and at
    // least three seconds.
    set_retries(1, 2);
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(command({0x07}).status, REPLY_TIMED_OUT);
    EXPECT_GE(std::chrono::steady_clock::now() - begun, 3s);
    EXPECT_EQ(device.read(18), kPollOnWire + kPollOnWire + kPollOnWire);
    EXPECT_TRUE(device.is_quiet());
}

TEST_F(Exchange, AnEarlierAbortHoldsOnlyForGXPCommand) {
    set_retries(0, 1);
    const CommandPacket poll = packet_of({0x07});
    ReplyPacket reply{};
    // The abort is given before any command runs. GXPCommand still sends its packet once but skips
    // the resend, while Command afterwards sends both of its packets, 12 bytes.
    link.GXPKillWaitTime();
    EXPECT_EQ(link.GXPCommand(&reply, &poll)->status, REPLY_TIMED_OUT);
    EXPECT_EQ(device.read(6), kPollOnWire);
    EXPECT_TRUE(device.is_quiet());
    link.Command(&reply, &poll);
    EXPECT_EQ(device.read(12), kPollOnWire + kPollOnWire);
}

TEST_F(Exchange, OpeningAndClosing) {
    const auto in_use = [] { return why_port_will_not_open(kPort) == PortError::Busy; };
    EXPECT_EQ(link.OpenPort(3), 1);
    EXPECT_TRUE(in_use());
    // With this mode set, CloseComm leaves the port held. The failed attempt to open port 13 is
    // what releases it.
    link.SetCloseMode(1);
    link.CloseComm();
    EXPECT_TRUE(in_use());
    EXPECT_EQ(link.OpenPort(13), 0);
    EXPECT_FALSE(in_use());
    EXPECT_THAT(boxes(), ElementsAre(R"(\\.\COM13: Unable To open this port)"));
    EXPECT_EQ(command({0x11}).status, REPLY_PORT_NOT_OPEN);

    // The speed is set while no port is open and takes effect when the next one opens.
    link.SetBaud(62500);
    ASSERT_EQ(link.OpenPort(kPort), 1);
    EXPECT_EQ(device.line().baud, 62500);
    EXPECT_EQ(link.SetDTR(1), 1);
    EXPECT_EQ(link.SetDTR(2), 0);

    link.SetMessageMode(0);
    EXPECT_EQ(link.OpenPort(3), 0);
    // The count still includes the box from port 13, so the silent failure has added none.
    EXPECT_EQ(boxes().size(), 1);
}

TEST_F(Exchange, ASettingThatFailsClosesThePort) {
    // With the device gone the new speed cannot be applied. Both messages appear and the port is
    // closed, which the next command reports.
    device.unplug();
    link.SetFastBaud(38400);
    EXPECT_THAT(boxes(), ElementsAre("SetupComm: Error setting new comms params",
                                     "Set Comms: Failed setting commsPD parameters"));
    EXPECT_EQ(command({0x11}).status, REPLY_PORT_NOT_OPEN);
}

TEST_F(Exchange, RawBytesAndTheirVerification) {
    const Bytes text(300, 0x7F);
    // The length is cut to one byte: 300 - 256 = 44. The bytes go out as they are, without
    // doubling 0x7F.
    EXPECT_EQ(link.SendString(text.data(), 300), 1);
    EXPECT_EQ(device.read(44).size(), 44);
    EXPECT_TRUE(device.is_quiet());

    std::array<std::uint8_t, 255> copy{};
    std::uint8_t count = 0;
    const auto verify = [&](std::string_view pattern) {
        return link.CheckVerify(bytes_of(pattern).data(), pattern.size(), copy.data(), &count);
    };
    link.SetVerifyMode(1);
    device.write({'>', 'O', 'K', '\r'});
    for (int i = 0; i < 2000 && count < 4; ++i) {
        // The pattern has eight characters and four bytes arrive, so it cannot match. Failed
        // checks leave the captured bytes in place and report their count, which lets the loop
        // wait for all four.
        EXPECT_EQ(verify("too long"), 0);
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(verify("OK"), 1);
    EXPECT_EQ(ByteView(copy).text(0, count), ">OK\r");
    // The successful match emptied the capture, so the same pattern is not found twice.
    EXPECT_EQ(verify("OK"), 0);
    EXPECT_EQ(count, 0);
}

TEST_F(Exchange, BulkReadTakesExactlyTheBytesAskedFor) {
    for (const Bytes& sent : {Bytes{1, 0x7F, 3, 4, 5, 6}, Bytes{1, 2}}) {
        // The buffer is declared before the future. If an assertion leaves the loop early, the
        // future's destructor waits for the thread while the buffer still exists.
        Bytes buffer(5, 0xEE);
        auto result = std::async(std::launch::async, [&] {
            return link.GetBulkData(kPort, 0x7F0201, 3, buffer.data());
        });
        EXPECT_EQ(device.read(6), kSyncOnWire);
        device.write(framed(0x80, {0xF0}));
        // The address 0x7F0201 and the count 3 follow the command as four bytes each, lowest byte
        // first. The 0x7F inside the address is expected once here, not doubled.
        EXPECT_EQ(device.read(14),
                  (Bytes{0x7F, 0, 0x0B, 0x30, 0x05, 0x78, 1, 2, 0x7F, 0, 3, 0, 0, 0}));
        EXPECT_EQ(device.read(2).size(), 2);
        device.write(sent);
        // A count of 3 takes four bytes. Of the six sent, 1, 0x7F, 3 and 4 are stored unframed and
        // the 0xEE behind them must survive; two bytes are too few and give 0.
        const bool enough = sent.size() >= 4;
        ASSERT_EQ(result.get(), enough ? 1 : 0);
        EXPECT_TRUE(!enough || buffer == (Bytes{1, 0x7F, 3, 4, 0xEE}));
        EXPECT_EQ(why_port_will_not_open(kPort), PortError::None);
    }
}

// Adds an open packet log to the exchange. The path is a member initialised during construction,
// so it is ready when SetUp passes it on.
class PacketLog : public Exchange {
protected:
    void SetUp() override {
        Exchange::SetUp();
        ASSERT_EQ(link.GXPLogFile(path.c_str()), 1);
    }

    std::string text() const { return (std::ostringstream() << std::ifstream(path).rdbuf()).str(); }

    const std::filesystem::path path = file_of({});
};

TEST_F(PacketLog, DecodesBothDirections) {
    converse({0x11}, kSyncOnWire, framed(0x80, {0xF0}));
    converse({0x07}, kPollOnWire, framed(0, {0xF0, 0xEE, 12, 0xCD, 0xEB}));
    set_retries(0, 0);
    command({0x16, 0xAB});
    // The name "0" ends logging and counts as success. The command after it must leave no trace,
    // which the check for ENABLE below confirms.
    EXPECT_EQ(link.GXPLogFile("0"), 1);
    command({0x0A});

    EXPECT_THAT(text(), testing::ContainsRegex("^-{80}\nPacket sequence number: 0 Datestamp: "
                                               "../../.. ..:..:..\nTransmit packet: {6}\\+[0-9]+"));
    for (const char* expected :
         {" ms\n[7f 80 01 11 65 82 ]\n"
          "Start byte:         7f\n"
          "Address/seq byte:   80\n"
          "Data length:        01\n"
          "Command:            11 SYNC\n"
          "No data in packet\n"
          "CRCL:               65\n"
          "CRCH:               82\n"
          "Received packet:      +",
          "ee,0c,cd,eb, Event data: CREDIT 12,UNKNOWN EVENT,STACKED,\n",
          "16 UNKNOWN COMMAND\nCommand Data:       ab,\n", " << !!! NO REPLY MONITORED !!! >>\n"}) {
        EXPECT_THAT(text(), HasSubstr(expected));
    }
    EXPECT_THAT(text(), Not(HasSubstr("ENABLE")));
    EXPECT_EQ(link.GXPLogFile(folder.c_str()), 0);
}

TEST_F(PacketLog, KeepsKeysAndThePinToItself) {
    for (const std::uint8_t block : {1, 30, 31, 2}) {
        const Bytes contents(64, block == 2 ? 0xBB : 0xAA);
        const Bytes read{0x30, 0x05, 0x06, 0x01, block};
        const Bytes write = Bytes{0x30, 0x05, 0x06, 0x12, block} + contents;
        // For block 30 a packet with the wrong sequence bit comes before the real reply. The log
        // must still know that the contents which follow answer a read of that block.
        const Bytes stray = block == 30 ? framed(0x80, {0xF0}) : Bytes();
        converse(read, framed(0, read), stray + framed(0, Bytes{0xF0} + contents));
        converse(write, framed(0x80, write), framed(0x80, {0xF0}));
    }
    // Blocks 1, 30 and 31 carry 0xAA and must be masked in both directions, whether the log
    // separates bytes by spaces or commas. Block 2 carries 0xBB and stays readable, which shows
    // that the masking is selective.
    EXPECT_THAT(text(), Not(testing::ContainsRegex("aa[ ,]aa")));
    EXPECT_THAT(text(), HasSubstr("30 05 06 12 1e ** **"));
    EXPECT_THAT(text(), HasSubstr("f0 bb bb"));
    using std::filesystem::perms;
    EXPECT_EQ(status(path).permissions(), perms::owner_read | perms::owner_write);
}

}  // namespace
}  // namespace tessmark
