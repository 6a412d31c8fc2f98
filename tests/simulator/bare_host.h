#pragma once

#include <chrono>
#include <optional>

#include "simulator/framing.h"
#include "simulator/simulator.h"

namespace tessmark::sim {

/// The least that it takes to talk to the simulator, so that its tests need nothing of the program.
class BareHost {
public:
    explicit BareHost(const Simulator& simulator, std::uint8_t address = 0);
    ~BareHost();
    BareHost(const BareHost&) = delete;
    BareHost& operator=(const BareHost&) = delete;

    void set_baud(int rate) const;
    void write(ByteSpan bytes) const;
    /// Fewer than `count` bytes when the line hangs up or stays quiet for long.
    Bytes read(std::size_t count) const;
    /// Whether nothing has arrived.
    bool quiet() const;

    /// Sends a command without waiting. The sequence bit stays.
    void send(const Bytes& command);
    /// Sends a command and returns the reply's data.
    Bytes ask(const Bytes& command);
    Bytes read_memory(std::uint32_t address, std::size_t address_width);

    /// Whether every step was answered as it should be.
    bool download_packets(const Bytes& file);
    bool download_blocks(const Bytes& file, int rate = 38400);

private:
    bool echoed(ByteSpan bytes, std::uint8_t expected) const;

    int port_;
    std::uint8_t address_;
    bool sequence_ = false;
};

}  // namespace tessmark::sim
