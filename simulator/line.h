#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>

#include "simulator/octets.h"
#include "simulator/terminal.h"

namespace tessmark::sim {

using Clock = std::chrono::steady_clock;

/// The wire between host and device, and the device's clock. When it is paced, bytes take the
/// time in each direction that they would take at the host's baud rate.
class Line {
public:
    using Receiver = std::function<void(ByteSpan bytes, int host_baud)>;

    explicit Line(Receiver receiver) : receiver_(std::move(receiver)) {}

    void set_paced(bool paced) { paced_ = paced; }
    const Terminal& terminal() const { return terminal_; }
    void plug() { terminal_.plug(); }
    /// Bytes under way and timers are lost.
    void unplug();

    void send(ByteSpan bytes);
    void at(Clock::time_point due, std::function<void()> action);

    /// Does everything that is due, without waiting.
    void service();
    /// Waits until service() may have work or `wake` can be read, with `lock` released meanwhile.
    void wait(int wake, std::unique_lock<std::mutex>& lock) const;

private:
    /// When `count` more bytes will have crossed a wire that is busy until `free`.
    Clock::time_point occupy(Clock::time_point& free, std::size_t count, int baud) const;
    void flush();

    Terminal terminal_;
    Receiver receiver_;
    bool paced_ = false;
    Clock::time_point inbound_free_;
    Clock::time_point outbound_free_;
    Bytes unsent_;
    std::multimap<Clock::time_point, std::function<void()>> timers_;
};

}  // namespace tessmark::sim
