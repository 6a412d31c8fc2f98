/*
 * Runs a SerialPort against a test terminal at its other end: bytes in both directions, line
 * settings, reasons for a failed opening, deadlines, and the ways a waiting read can end.
 */
#include "platform/serial_port.h"

#include <array>
#include <future>
#include <numeric>

#include <gtest/gtest.h>

#include "terminal/test_terminal.h"

namespace tessmark {
namespace {

using namespace std::chrono_literals;

constexpr int kPort = 7;

class SerialPortTest : public testing::Test {
protected:
    void SetUp() override {
        terminal.map_as(kPort);
        // The terminal has to be mapped first, since the port is opened by its number.
        port = SerialPort::open(kPort);
        ASSERT_TRUE(port);
    }

    // Has no deadline to end it, so a test must stop the port or unplug the terminal before it
    // calls get(). The read fills the shared buffer from another thread until then.
    std::future<std::size_t> read_for_ever() {
        return std::async(std::launch::async, [&] { return port->read(buffer, Deadline::max()); });
    }

    test::TestTerminal terminal;
    std::unique_ptr<SerialPort> port;
    std::array<std::uint8_t, 256> buffer{};
};

TEST_F(SerialPortTest, EveryByteValuePassesUnchangedAndUnechoed) {
    Bytes all(256);
    std::iota(all.begin(), all.end(), 0);
    ASSERT_TRUE(port->write(all, deadline_in(20s)));
    EXPECT_TRUE(port->drain(deadline_in(20s)));
    EXPECT_EQ(terminal.read(all.size()), all);

    terminal.write(all);
    Bytes received;
    while (received.size() < all.size()) {
        const std::size_t count = port->read(buffer, deadline_in(20s));
        // A read may return only part of the bytes. Zero means that the deadline has passed, and
        // would keep this loop running.
        ASSERT_NE(count, 0);
        append(received, {buffer.data(), count});
    }
    EXPECT_EQ(received, all);
    EXPECT_TRUE(terminal.is_quiet());
}

TEST_F(SerialPortTest, TakesAnyRateWithOneOrTwoStopBits) {
    for (const unsigned baud : {9600, 28800, 62500, 112500, 115200}) {
        const bool two = baud != 62500;
        ASSERT_TRUE(port->configure(baud, two ? StopBits::Two : StopBits::One));
        EXPECT_EQ(terminal.line().baud, baud);
        EXPECT_EQ(terminal.line().two_stop_bits, two);
    }
    EXPECT_FALSE(port->configure(0, StopBits::One));
}

TEST_F(SerialPortTest, SaysWhyItWillNotOpen) {
    EXPECT_EQ(why_port_will_not_open(kPort), PortError::Busy);
    EXPECT_EQ(why_port_will_not_open(kPort + 1), PortError::Missing);
    port.reset();
    EXPECT_EQ(why_port_will_not_open(kPort), PortError::None);

    // The first path does not exist; the second does, but is no serial port.
    setenv("TESSMARK_PORTS", "1=/dev/no-such-port,2=/dev/null", 1);
    EXPECT_EQ(why_port_will_not_open(1), PortError::Missing);
    EXPECT_EQ(why_port_will_not_open(2), PortError::Other);
}

TEST_F(SerialPortTest, WaitsEndAtTheirDeadline) {
    EXPECT_EQ(port->read(buffer, deadline_in(20ms)), 0);
    // Nobody reads the other end, so a megabyte cannot all be taken. Running out of time does not
    // count as losing the port.
    EXPECT_FALSE(port->write(Bytes(1 << 20), deadline_in(50ms)));
    EXPECT_FALSE(port->is_lost());
}

TEST_F(SerialPortTest, AnotherThreadCanEndARead) {
    auto reading = read_for_ever();
    // This may come before the other thread has begun to read, and must end that read all the
    // same.
    port->stop_reading();
    EXPECT_EQ(reading.get(), 0);
    EXPECT_FALSE(port->is_lost());
}

TEST_F(SerialPortTest, UnpluggingEndsEverything) {
    auto reading = read_for_ever();
    terminal.unplug();
    EXPECT_EQ(reading.get(), 0);
    EXPECT_TRUE(port->is_lost());
    // With no deadline, these calls return only because the loss is noticed.
    EXPECT_FALSE(port->write(Bytes{1}, Deadline::max()));
    EXPECT_FALSE(port->drain(Deadline::max()));
}

}  // namespace
}  // namespace tessmark
