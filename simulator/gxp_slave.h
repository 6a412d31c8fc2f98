#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "simulator/exchange.h"
#include "simulator/framing.h"

namespace tessmark::sim {

class Device;

/// The device's side of a GXP exchange: address, sequence bit, resends and faults.
class GxpSlave {
public:
    explicit GxpSlave(Device& device) : device_(device) {}

    /// A device that is not `attentive` is busy or at another rate. It only repeats its last reply,
    /// or comes back for SYNC or RESET.
    void receive(ByteSpan bytes, bool attentive);
    /// Only records the packets among bytes that came at the wrong rate.
    void mishear(ByteSpan bytes);
    Reply execute(const Request& request);
    void after_reply(std::function<void()> action) { afterwards_.push_back(std::move(action)); }
    /// Takes either sequence bit next, as after a restart.
    void forget();

private:
    /// The last exchange, kept for a host that sends it again.
    struct Last {
        bool sequence;
        Received command;
        Reply reply;
    };

    void answer(const Packet& packet, bool attentive);
    void run(const Packet& packet);
    void repeat(const Packet& packet);
    Reply dispatch(const Request& request);
    void transmit(const Packet& packet, const Reply& reply);

    Device& device_;
    PacketReader reader_;
    std::optional<Last> last_;
    Received current_;
    std::optional<FaultKind> mishap_;  // What happens to the present exchange on the line.
    std::vector<std::function<void()>> afterwards_;
};

}  // namespace tessmark::sim
