#include "simulator/abilities/encrypted_link.h"

#include <functional>
#include <future>

#include <gmock/gmock.h>

#include "linklib/codec/frame.h"
#include "simulator/simulator.h"
#include "standins/prvgxpproc/halves.h"
#include "standins/prvgxpproc/prvgxpproc_binding.h"
#include "terminal/test_terminal.h"

namespace tessmark {
namespace {

using egxp::Direction;
using sim::EncryptedLink;
using sim::joined;

constexpr int kPort = 7;
const Bytes kOk{0xF0};
const Bytes kKeyNotSet{0xFA};
const Bytes kReset{0x01};
const Bytes kEnable{0x0A};
const Bytes kSync{0x11};

class Host : public testing::Test {
protected:
    ~Host() override { library.CloseGXPComPort(); }

    void open(const std::string& path) {
        setenv("TESSMARK_PORTS", ("7=" + path).c_str(), 1);
        ASSERT_EQ(library.OpenGXPComPort(&record), 1);
    }

    Bytes send(const Bytes& command, bool encrypt = false) {
        record.encrypt = encrypt ? 1 : 0;
        record.command_length = command.size();
        std::copy(command.begin(), command.end(), record.command);
        EGXPNamedCommand named{};
        library.GXPSendCommand(&record, &named);
        return {record.response, record.response + record.response_length};
    }

    Bytes send_encrypted(const Bytes& command) { return send(command, true); }

    PrvGxpProcBinding library;
    EGXPCommandRecord record{.fixed_key = egxp::halves_of(EncryptedLink::kFactoryKey),
                             .baud = 9600,
                             .timeout_ms = 20'000,
                             .port = kPort,
                             .retry_level = 3};
};

class HostAndValidator : public Host {
protected:
    void SetUp() override { open(validator.path()); }

    void negotiate() {
        const auto with = [](std::uint8_t command, EGXPHalves value) {
            return joined({Bytes{command}, sim::little_endian(egxp::joined(value), 8)});
        };
        EGXPKeyRecord keys{};
        ASSERT_EQ(library.InitiateGXPHostKeys(&keys, &record), 1);
        ASSERT_EQ(send(kSync), kOk);
        ASSERT_EQ(send(with(0x4A, keys.generator)), kOk);
        ASSERT_EQ(send(with(0x4B, keys.modulus)), kOk);
        const Bytes reply = send(with(0x4C, keys.host_inter_key));
        keys.slave_inter_key = {ByteView(reply).le32(1), ByteView(reply).le32(5)};
        ASSERT_EQ(library.CreateGXPHostEncryptionKey(&keys), 1);
        record.negotiated_key = keys.negotiated_key;
    }

    /// The last encrypted packet, as an eavesdropper saw it.
    Bytes overheard() { return std::next(validator.record().commands.rbegin())->data; }

    sim::Simulator validator;
};

TEST_F(HostAndValidator, CommandsTravelEncrypted) {
    negotiate();
    const Bytes read{0x30, 0x07, 0x44};
    EXPECT_EQ(send_encrypted(read), joined({kOk, sim::ascii(validator.state().firmware)}));
    const Bytes wire = overheard();
    EXPECT_EQ(wire.front(), egxp::kEncryptedMarker);
    EXPECT_NE(ByteView(wire).slice(5, 3).to_bytes(), read);
    EXPECT_EQ(send_encrypted(kSync), kOk);
    EXPECT_EQ(send_encrypted({0x66}), Bytes{0xF2});
}

TEST_F(HostAndValidator, ALostReplyIsFetchedWithoutRunningTheCommandTwice) {
    negotiate();
    record.timeout_ms = 2000;
    validator.add_fault({.kind = sim::FaultKind::LostReply, .command = kEnable, .times = 1});
    EXPECT_EQ(send_encrypted(kEnable), kOk);
    EXPECT_EQ(validator.count(kEnable), 1);
}

TEST_F(HostAndValidator, TheValidatorRefusesReplayedAndAlteredPackets) {
    negotiate();
    ASSERT_EQ(send_encrypted(kEnable), kOk);
    const Bytes replayed = overheard();
    EXPECT_EQ(send(replayed), kKeyNotSet);

    const Bytes fresh =
        egxp::PacketCipher(EncryptedLink::kFactoryKey, egxp::joined(record.negotiated_key))
            .seal(Direction::ToDevice, {1000, kEnable});
    for (std::size_t i = 1; i < fresh.size(); ++i) {
        Bytes altered = fresh;
        altered[i] ^= 0x01;
        EXPECT_EQ(send(altered), kKeyNotSet) << i;
    }
    EXPECT_EQ(validator.count(kEnable), 1);
    send(fresh);
    EXPECT_EQ(validator.count(kEnable), 2);

    negotiate();
    EXPECT_EQ(send(replayed), kKeyNotSet);
}

TEST_F(HostAndValidator, ANewFixedKeyShutsOutTheOldOne) {
    const Bytes change{0x30, 0x07, 0x81, 0x02, 1, 2, 3, 4, 5, 6, 7, 0x88};
    negotiate();
    EXPECT_EQ(send(change), kKeyNotSet);
    EXPECT_EQ(send_encrypted(change), kOk);
    EXPECT_EQ(send(kReset), kOk);

    negotiate();
    EXPECT_EQ(send_encrypted(kEnable), kKeyNotSet);
    record.fixed_key = {0x04030201, 0x88070605};
    EXPECT_EQ(send_encrypted(kEnable), kOk);
}

TEST_F(HostAndValidator, TheOptionMakesTheValidatorDemandAKey) {
    for (const std::uint8_t option : {114, 255}) {
        negotiate();
        EXPECT_EQ(send(kEnable), kOk);
        Bytes table = sim::copy_of(sim::cut(send_encrypted({0x30, 0x07, 0x72, 0x01}), 1));
        table.at(53) = option;
        EXPECT_EQ(send_encrypted(joined({Bytes{0x30, 0x07, 0x72, 0x11}, table})), kOk);
        EXPECT_EQ(send(kReset), kOk);
        EXPECT_EQ(send(kSync), kOk);
        EXPECT_EQ(send(kEnable), option == 114 ? kKeyNotSet : kOk);
    }
}

TEST_F(HostAndValidator, TheProbeTellsWhetherTheLinkIsKnown) {
    const Bytes probe{0x4A, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(send(probe), Bytes{0xF4});
    validator.command("encryption none");
    EXPECT_EQ(send(probe), Bytes{0xF2});
}

TEST_F(HostAndValidator, AFailureLeavesNoEarlierReplyBehind) {
    ASSERT_EQ(send(kSync), kOk);
    record.timeout_ms = 50;
    validator.add_fault({.kind = sim::FaultKind::Silence});
    send(kEnable);
    EXPECT_EQ(record.response_status, EGXP_TIMED_OUT);
    EXPECT_EQ(record.response[0], 0);
    EXPECT_TRUE(validator.wait_for_fault(3));

    send_encrypted(kEnable);
    EXPECT_EQ(record.response_status, EGXP_PACKET_ERROR);
    record.port = kPort + 1;
    EXPECT_EQ(library.OpenGXPComPortUSB(&record), 0);
    EXPECT_EQ(record.response_status, EGXP_PORT_ALREADY_OPEN);
    validator.unplug();
    send(kEnable);
    EXPECT_EQ(record.response_status, EGXP_PORT_ERROR);
}

TEST_F(Host, BelievesOnlyTheSealedReplyToItsOwnRequest) {
    test::TestTerminal impostor;
    open(impostor.path());
    record.negotiated_key = {1, 2};
    const egxp::PacketCipher cipher(EncryptedLink::kFactoryKey, egxp::joined({1, 2}));
    const auto sealed = [&](std::uint32_t counter) {
        return cipher.seal(Direction::ToHost, {counter, kOk});
    };
    const struct {
        const char* name;
        std::function<Bytes(const Bytes& request, std::uint32_t counter)> reply;
        EGXPStatus status;
    } cases[] = {
        {"genuine", [&](auto&, auto counter) { return sealed(counter); }, EGXP_REPLY_RECEIVED},
        {"replayed", [&](auto&, auto counter) { return sealed(counter - 1); }, EGXP_PACKET_ERROR},
        {"reflected", [](auto& request, auto) { return request; }, EGXP_PACKET_ERROR},
        {"plain", [](auto&, auto) { return kOk; }, EGXP_PACKET_ERROR},
        {"altered",
         [&](auto&, auto counter) {
             Bytes reply = sealed(counter);
             reply[5] ^= 0x02;
             return reply;
         },
         EGXP_PACKET_ERROR},
    };
    link::FrameParser parser;
    for (const auto& [name, reply, status] : cases) {
        auto sending = std::async(std::launch::async, [&] { send_encrypted(kEnable); });
        while (!parser.feed(impostor.read(1).at(0))) {
        }
        const Bytes answer = reply(parser.data().to_bytes(), parser.data().le32(1));
        impostor.write(link::Frame(parser.sequence(), answer).wire_bytes().to_bytes());
        sending.get();
        EXPECT_EQ(record.response_status, status) << name;
    }
}

TEST_F(Host, RefusesAnInterKeyThatForcesTheOutcome) {
    EGXPKeyRecord keys{};
    EXPECT_EQ(library.CreateGXPHostEncryptionKey(&keys), 0);
    ASSERT_EQ(library.InitiateGXPHostKeys(&keys, &record), 1);
    EXPECT_EQ(library.TestGXPSlaveKeys(&keys), 1);
    const std::uint64_t modulus = egxp::joined(keys.modulus);
    for (const std::uint64_t forced : {0UL, 1UL, modulus - 1, modulus}) {
        keys.slave_inter_key = egxp::halves_of(forced);
        EXPECT_EQ(library.CreateGXPHostEncryptionKey(&keys), 0);
        EXPECT_EQ(egxp::joined(keys.negotiated_key), 0);
    }
}

}  // namespace
}  // namespace tessmark
