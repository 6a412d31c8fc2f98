/*
 * Carries bytes between the terminal and the receiver through one map of timed actions. service
 * reads what has arrived and queues its delivery, writes what it can, then runs the actions that
 * are due. send queues its bytes in the same way, and flush moves them out through unsent_, which
 * keeps what the terminal did not take.
 */
#include "simulator/line.h"

#include <algorithm>
#include <array>

#include <poll.h>

namespace tessmark::sim {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kBitsPerByte = 11;  // start, eight data, two stop

timespec to_timespec(std::chrono::nanoseconds span) {
    return {span / 1s, (span % 1s).count()};
}

}  // namespace

void Line::unplug() {
    terminal_.unplug();
    timers_.clear();
    unsent_.clear();
    inbound_free_ = outbound_free_ = {};
}

void Line::send(ByteSpan bytes) {
    at(occupy(outbound_free_, bytes.size(), terminal_.host_baud()), [this, sent = copy_of(bytes)] {
        extend(unsent_, sent);
        flush();
    });
}

void Line::at(Clock::time_point due, std::function<void()> action) {
    // Without a plugged terminal the action is dropped, not kept for later.
    if (terminal_.plugged()) {
        timers_.emplace(due, std::move(action));
    }
}

void Line::service() {
    if (Bytes bytes = terminal_.read(); !bytes.empty()) {
        const int baud = terminal_.host_baud();
        const auto due = occupy(inbound_free_, bytes.size(), baud);
        at(due, [this, baud, arrived = std::move(bytes)] { receiver_(arrived, baud); });
    }
    flush();
    // An action leaves the map before it runs, so it may add timers or clear them all.
    while (!timers_.empty() && timers_.begin()->first <= Clock::now()) {
        timers_.extract(timers_.begin()).mapped()();
    }
}

void Line::wait(int wake, std::unique_lock<std::mutex>& lock) const {
    // Writability is watched only while bytes are left over, or ppoll would return at once.
    const short events = unsent_.empty() ? POLLIN : POLLIN | POLLOUT;
    std::array watched{pollfd{wake, POLLIN}, pollfd{terminal_.descriptor(), events}};
    const Clock::duration left = timers_.empty() ? 1h : timers_.begin()->first - Clock::now();
    const timespec limit = to_timespec(std::max(left, Clock::duration::zero()));
    lock.unlock();
    ppoll(watched.data(), watched.size(), &limit, nullptr);
    lock.lock();
}

Clock::time_point Line::occupy(Clock::time_point& free, std::size_t count, int baud) const {
    free = std::max(free, Clock::now());
    if (paced_ && baud > 0) {
        // Ten bytes at 9600 baud take 10 * 11 / 9600 s, about 11.5 ms, counted from the end of the
        // bytes before them.
        free += std::chrono::nanoseconds(1s) * kBitsPerByte * static_cast<int>(count) / baud;
    }
    return free;
}

void Line::flush() {
    if (!unsent_.empty()) {
        const auto written = static_cast<std::ptrdiff_t>(terminal_.write(unsent_));
        unsent_.erase(unsent_.begin(), unsent_.begin() + written);
    }
}

}  // namespace tessmark::sim
