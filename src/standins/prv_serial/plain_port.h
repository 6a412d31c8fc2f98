#pragma once

#include <algorithm>
#include <optional>

#include "platform/serial_port.h"
#include "platform/shared_library.h"

namespace tessmark {

/// prv_serial's port for the length of one exchange. The library has one port, so only one of
/// these may exist at a time. It binds the exports by name, and throws when they are missing.
///
/// It leaves out prv_serial.h, whose OpenPort would clash with Corvalink's in its users.
class PlainPort {
public:
    static constexpr std::string_view kLibrary = "prv_serial";

    PlainPort(std::uint8_t port, std::int32_t baud) : open_(OpenPort(port, baud) == 0) {}
    PlainPort(const PlainPort&) = delete;
    PlainPort& operator=(const PlainPort&) = delete;
    ~PlainPort() {
        if (open_) {
            ClosePort();
        }
    }

    bool is_open() const { return open_; }

    void send(ByteView bytes) {
        send_serial_data(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    }

    /// Blocks until `count` bytes have arrived. Empty at the deadline, and then nothing is taken.
    std::optional<Bytes> read(std::int32_t count, Deadline deadline) {
        using std::chrono::milliseconds;
        std::int32_t wait_ms = 0;
        while (get_length_of_queue(&wait_ms) < count) {
            const auto left = std::chrono::ceil<milliseconds>(deadline - deadline_in({}));
            if (left <= milliseconds::zero()) {
                return std::nullopt;
            }
            wait_ms = static_cast<std::int32_t>(std::min(left, kLongestWait).count());
        }
        Bytes bytes(count);
        read_serial_data(bytes.data(), &count);
        return bytes;
    }

private:
    static constexpr std::chrono::milliseconds kLongestWait{1000};

    BoundFunction<std::int16_t(std::uint8_t, std::int32_t)> OpenPort{kLibrary, "OpenPort"};
    BoundFunction<std::uint8_t(const std::uint8_t*, std::int32_t)> send_serial_data{
        kLibrary, "send_serial_data"};
    BoundFunction<std::int32_t(const std::int32_t*)> get_length_of_queue{kLibrary,
                                                                         "get_length_of_queue"};
    BoundFunction<std::uint8_t(std::uint8_t*, const std::int32_t*)> read_serial_data{
        kLibrary, "read_serial_data"};
    BoundFunction<std::int16_t()> ClosePort{kLibrary, "ClosePort"};
    bool open_;
};

}  // namespace tessmark
