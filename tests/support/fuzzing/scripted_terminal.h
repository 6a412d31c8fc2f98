#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "platform/serial_port.h"
#include "support/fuzzing/reply_script.h"
#include "terminal/test_terminal.h"

namespace tessmark::test {

/// The far end of a real link library's port: a device on a pseudo-terminal that answers each
/// packet with the next reply of the script, in a packet with the request's address and sequence
/// bit. Where the script has no reply, the device is unplugged, as an adapter can be, so that no
/// run waits for a time-out. (The packets themselves have a target of their own.)
///
/// While recording, it passes each packet on to the simulator at `device_port` instead, and adds
/// the data of the simulator's reply to the script.
class ScriptedTerminal {
public:
    /// Maps `port` to itself.
    ScriptedTerminal(int port, ReplyScript& script, int device_port = 0);
    ScriptedTerminal(const ScriptedTerminal&) = delete;
    ScriptedTerminal& operator=(const ScriptedTerminal&) = delete;
    ~ScriptedTerminal();

private:
    void serve();
    std::optional<Bytes> reply_to(ByteView packet, ByteView request);

    TestTerminal terminal_;
    ReplyScript& script_;
    std::unique_ptr<SerialPort> device_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace tessmark::test
