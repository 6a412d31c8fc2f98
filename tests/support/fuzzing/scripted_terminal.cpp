/*
 * Runs a scripted device on a thread of its own, at the far end of a test terminal. serve()
 * gathers bytes into packets, gets the data of a reply from reply_to() and sends it back in a
 * frame. reply_to() takes the data from the script or, with a device port open, asks the simulator
 * and records its answer. The script is used from that thread, and must outlive this object.
 */
#include "support/fuzzing/scripted_terminal.h"

#include <array>
#include <stdexcept>

#include "base/gxp_codes.h"
#include "linklib/codec/frame.h"

namespace tessmark::test {
namespace {

/// How soon the device notices that the run is over.
constexpr std::chrono::milliseconds kLookInterval(1);
// Applies to the write and then afresh to the reply, so one request can take about twice as long.
constexpr std::chrono::seconds kDeviceReplyTime(2);

}  // namespace

ScriptedTerminal::ScriptedTerminal(int port, ReplyScript& script, int device_port)
    : script_(script) {
    if (device_port != 0) {
        device_ = SerialPort::open(device_port);
        if (!device_ || !device_->configure(gxp::kDefaultBaud, StopBits::Two)) {
            throw std::runtime_error("the simulator's port does not open");
        }
    }
    // The thread starts last, because serve() uses the terminal and the device at once. If the
    // port fails to open above, there is no thread yet to join.
    terminal_.map_as(port);
    thread_ = std::thread([this] { serve(); });
}

ScriptedTerminal::~ScriptedTerminal() {
    stopping_ = true;
    thread_.join();
}

void ScriptedTerminal::serve() {
    link::FrameParser parser;
    while (!stopping_) {
        const Bytes bytes = terminal_.read(1, kLookInterval);
        if (bytes.empty() || !parser.feed(bytes.front())) {
            continue;
        }
        const ByteView packet = parser.packet();
        const auto reply = reply_to(packet, parser.data());
        // A reply too long for a frame ends the run just as a missing one does.
        if (!reply || !link::fits_frame(*reply)) {
            terminal_.unplug();
            return;
        }
        terminal_.write(link::Frame(packet[link::kAddressOffset], *reply).wire_bytes().to_bytes());
    }
}

std::optional<Bytes> ScriptedTerminal::reply_to(ByteView packet, ByteView request) {
    if (!device_) {
        return script_.next();
    }
    // The simulator sees the packet as the host sent it, at the address and sequence bit chosen.
    std::optional<Bytes> reply;
    if (device_->write(link::Frame(packet[link::kAddressOffset], request).wire_bytes(),
                       deadline_in(kDeviceReplyTime))) {
        link::FrameParser parser;
        const Deadline deadline = deadline_in(kDeviceReplyTime);
        std::array<std::uint8_t, link::kMaxFrameSize> buffer{};
        while (!reply && std::chrono::steady_clock::now() < deadline) {
            const std::size_t count = device_->read(buffer, deadline);
            for (const std::uint8_t byte : ByteView(buffer.data(), count)) {
                if (parser.feed(byte)) {
                    reply = parser.data().to_bytes();
                    break;
                }
            }
        }
    }
    // A failed write or a time-out is recorded as well, so that replies keep their places.
    script_.append(reply);
    return reply;
}

}  // namespace tessmark::test
