#include <filesystem>

#include <gtest/gtest.h>

#include "bare_host.h"

namespace tessmark::sim {
namespace {

const Bytes kOk{0xF0};
const Bytes kSync{0x11};
const Bytes kPoll{0x07};
const Bytes kSerialNumber{0x0C};
const Bytes kFullFirmware{0x30, 0x05, 0x44};

Bytes ok(std::string_view text) {
    return Reply::ok(ascii(text)).data;
}

bool has_received(Simulator& simulator, std::size_t commands) {
    return simulator.wait_until(
        [&](Device& device) { return device.record().commands.size() >= commands; });
}

TEST(Framing, MatchesKnownPacketsAndRecoversFromNoise) {
    EXPECT_EQ(crc_of(ascii("123456789")), 0xAEE7);
    EXPECT_EQ(framed({0, true, kSync}), (Bytes{0x7F, 0x80, 0x01, 0x11, 0x65, 0x82}));
    EXPECT_EQ(framed({0, false, kPoll}), (Bytes{0x7F, 0x00, 0x01, 0x07, 0x11, 0x88}));

    const Packet stuffed{5, false, Bytes(0x7F, 0x7F)};
    const Bytes good = framed(stuffed);
    EXPECT_GE(good.size(), 1 + 1 + 2 + 2 * 0x7F + 2);
    PacketReader reader;
    std::vector<Bytes> found;
    for (const auto byte : joined({cut(good, 0, 10), framed(stuffed, 1), Bytes{3, 0x7F}, good})) {
        if (const auto packet = reader.feed(byte)) {
            found.push_back(packet->data);
        }
    }
    EXPECT_EQ(found, std::vector<Bytes>(1, stuffed.data));
}

TEST(Exchange, EachModelNamesItself) {
    const struct {
        Model model;
        Bytes firmware;
        std::uint8_t unit_code;
        std::string dataset;
    } cases[] = {
        {Model::ZR3, {0xF2}, 6, "GBP01001"},
        {Model::ZR4, {0xF2}, 6, "GBP01001"},
        {Model::ZR5, ok("ZR5032504GXP040"), 20, "GBP01901"},
        {Model::ZR60, ok("ZR6032504GXP040"), 20, "GBP01A01"},
        {Model::ZR61, ok("ZR6133004GXP040"), 34, "GBP01B01"},
        {Model::ZR800, ok("ZR08004081507000"), 16, "GBP01601"},
        {Model::ZT30, ok("ZT00304081507000"), 11, "GBP01201"},
        {Model::ZT60, ok("ZT00604081507000"), 12, "GBP01301"},
        {Model::ZT120, ok("ZT01204081507000"), 14, "GBP01501"},
    };
    for (const auto& expected : cases) {
        Simulator simulator({.model = expected.model, .serial_number = 0x01027F04});
        BareHost host(simulator);
        EXPECT_EQ(host.ask(kFullFirmware), expected.firmware);
        EXPECT_EQ(host.ask({0x30, 0x05, 0x39}), (Bytes{0xF0, expected.unit_code}));
        EXPECT_EQ(host.ask({0x30, 0x05, 0x16}), ok(expected.dataset));
        EXPECT_EQ(host.ask(kSerialNumber), (Bytes{0xF0, 0x01, 0x02, 0x7F, 0x04}));
        EXPECT_EQ(host.ask(kPoll), (Bytes{0xF0, 0xF1, 0xE8}));
    }
}

TEST(Exchange, AResendIsAnsweredButNotRunAgain) {
    Simulator simulator;
    BareHost host(simulator);
    simulator.add_fault({.kind = FaultKind::LostReply, .times = 1});
    host.send(kPoll);
    EXPECT_EQ(host.ask(kPoll), (Bytes{0xF0, 0xF1, 0xE8}));
    EXPECT_EQ(host.ask(kPoll), (Bytes{0xF0, 0xE8}));
    EXPECT_TRUE(simulator.record().commands.at(1).repeated);
}

TEST(Exchange, OtherAddressesAndRatesGetNoAnswer) {
    Simulator simulator({.address = 80});
    BareHost stranger(simulator, 0);
    stranger.send(kSync);
    ASSERT_TRUE(has_received(simulator, 1));

    BareHost host(simulator, 80);
    EXPECT_TRUE(host.quiet());
    EXPECT_EQ(host.ask({0x30, 0x05, 0x20, 6}), kOk);
    host.set_baud(19200);
    host.send(kSync);
    ASSERT_TRUE(simulator.wait_until([](Device& device) { return device.record().baud_errors; }));
    EXPECT_TRUE(host.quiet());
    EXPECT_EQ(simulator.record().misheard.at(0).baud, 19200);
    host.set_baud(28800);
    EXPECT_EQ(host.ask(kSync), kOk);
    host.set_baud(9600);
    EXPECT_EQ(host.ask(kSync), kOk);
}

TEST(Exchange, FaultsStrikeWhereTheyAreTold) {
    Simulator simulator;
    BareHost host(simulator);
    simulator.command("fault refusal on 0c nth 2 times 1 reply f8");
    simulator.command("fault short-reply on 300544 length 3");
    EXPECT_EQ(host.ask(kSerialNumber).size(), 5);
    EXPECT_EQ(host.ask(kFullFirmware), ok("ZT"));
    EXPECT_EQ(host.ask(kSerialNumber), Bytes{0xF8});
    EXPECT_EQ(host.ask(kSerialNumber).size(), 5);

    simulator.command("fault bad-crc");
    host.send(kSync);
    const Bytes good = framed({0, true, kOk});
    const Bytes damaged = host.read(good.size());
    EXPECT_TRUE(begins_with(damaged, cut(good, 0, 4)));
    EXPECT_NE(damaged, good);

    EXPECT_THROW(simulator.command("fault silence at lunch"), std::invalid_argument);
    EXPECT_THROW(simulator.command("dance"), std::invalid_argument);
}

TEST(Exchange, EepromKeepsWholeBlocksOnly) {
    Simulator simulator({.model = Model::ZR5});
    BareHost host(simulator);
    const Bytes block = noise(64, "block");
    EXPECT_EQ(host.ask(joined({Bytes{0x30, 0x05, 0x06, 0x12, 31}, block})), kOk);
    EXPECT_EQ(host.ask({0x30, 0x05, 0x06, 0x12, 31, 0}), Bytes{0xF3});
    EXPECT_EQ(host.ask({0x30, 0x05, 0x06}), Bytes{0xF3});
    EXPECT_EQ(host.ask({0x30, 0x05, 0x06, 0x01, 32}), Bytes{0xF4});
    EXPECT_EQ(host.ask({0x01}), kOk);
    EXPECT_EQ(host.ask({0x30, 0x05, 0x06, 0x01, 31}), joined({kOk, block}));
}

TEST(Exchange, TheBulkReadComesUnstuffedAndGoesUnframed) {
    Simulator simulator;
    const Bytes content = noise(0x7F00 + 1, "memory");
    simulator.with([&](Device& device) { device.state().memory.write(0x7F007F, content); });
    BareHost host(simulator);
    EXPECT_EQ(host.ask(kSync), kOk);
    const Bytes body{0x00, 0x0B, 0x30, 0x05, 0x78, 0x7F, 0, 0x7F, 0, 0, 0x7F, 0, 0};
    host.write(joined({Bytes{0x7F}, body, little_endian(crc_of(body), 2)}));
    EXPECT_EQ(host.read(content.size()), content);
}

TEST(Line, PacedBytesTakeTheirTime) {
    Simulator simulator({.paced = true});
    BareHost host(simulator);
    const auto start = Clock::now();
    host.read_memory(0, 4);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds((13 + 134) * 11 * 1000 / 9600));
}

TEST(Line, ReplugsUnderTheSamePathAndKnowsWhoHoldsIt) {
    Simulator simulator;
    EXPECT_FALSE(simulator.host_has_port_open());
    {
        BareHost host(simulator);
        EXPECT_TRUE(simulator.host_has_port_open());
        simulator.unplug();
        EXPECT_EQ(host.read(1), Bytes());
        EXPECT_FALSE(std::filesystem::exists(simulator.path()));
        EXPECT_TRUE(simulator.host_has_port_open());
    }
    EXPECT_FALSE(simulator.host_has_port_open());
    simulator.replug();
    EXPECT_EQ(BareHost(simulator).ask(kSync), kOk);
}

}  // namespace
}  // namespace tessmark::sim
