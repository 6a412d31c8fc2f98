#pragma once

#include "support/program/program_test.h"

namespace tessmark::test {

using sim::FaultKind;
using sim::Model;
using testing::ElementsAre;
using testing::IsEmpty;

/// The program beside a validator, for tests that call the host layer or steer its replies.
class HostTest : public ProgramTest {
protected:
    GXPCommands& commands() { return session().commands(); }

    /// Has the validator answer every request that begins with `request` with `reply`.
    void answer(const Bytes& request, const Bytes& reply) {
        device().add_fault({.kind = FaultKind::Refusal, .command = request, .reply = reply});
    }

    void set_eeprom(int block, int offset, const Bytes& bytes) {
        device().with(
            [&](sim::Device& unit) { sim::put_bytes(unit.state().eeprom[block], offset, bytes); });
    }

    /// The messages since the last call.
    QStringList take_messages() {
        QStringList said = prompts.said();
        prompts.messages.clear();
        return said;
    }

    bool port_is_closed() {
        return eventually([this] { return !device().host_has_port_open(); }, 5s);
    }
};

}  // namespace tessmark::test
