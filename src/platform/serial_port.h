#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "base/bytes.h"
#include "platform/api.h"

namespace tessmark {

using Deadline = std::chrono::steady_clock::time_point;

inline Deadline deadline_in(std::chrono::steady_clock::duration span) {
    return std::chrono::steady_clock::now() + span;
}

enum class PortError { None, Missing, Busy, NoPermission, Other };

/// The reason as an English sentence; empty for None.
TESSMARK_PLATFORM_API std::string_view describe(PortError error);

/// Tries the port once more, for the box that follows a failed open. None if it opens by now.
TESSMARK_PLATFORM_API PortError why_port_will_not_open(int port);

enum class StopBits { One, Two };

/// An open serial port with 8 data bits, no parity and no flow control, held exclusively.
/// One thread may read while another writes or configures.
class TESSMARK_PLATFORM_API SerialPort {
public:
    /// Opens a port of the port map with an empty input queue. Null when it will not open.
    static std::unique_ptr<SerialPort> open(int port, PortError* error = nullptr);

    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;
    ~SerialPort();

    /// Any rate above 0. Bytes already written still leave at the old rate.
    bool configure(std::uint32_t baud, StopBits stop_bits);
    /// Succeeds without effect on a device that has no modem lines.
    bool set_dtr(bool on);

    /// Hands bytes to the driver. Returns how many it took before the deadline.
    std::size_t write_some(ByteView bytes, Deadline deadline);
    bool write(ByteView bytes, Deadline deadline) {
        return write_some(bytes, deadline) == bytes.size();
    }
    /// Waits until the driver's output queue is empty. False at the deadline or on a lost port.
    bool drain(Deadline deadline);

    /// Waits for input and returns what has arrived, at most `buffer.size()` bytes. 0 at the
    /// deadline, on a lost port and after `stop_reading`. A deadline in the past does not wait.
    std::size_t read(std::span<std::uint8_t> buffer, Deadline deadline);
    void discard_input();
    /// Ends a `read` on another thread, and every later one.
    void stop_reading();

    /// Whether the device has gone, as when an adapter is unplugged. It never comes back.
    bool is_lost() const;

private:
    struct Device;

    explicit SerialPort(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device_;
};

}  // namespace tessmark
