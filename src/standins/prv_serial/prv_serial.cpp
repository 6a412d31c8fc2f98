#include "standins/prv_serial/prv_serial.h"

#include <algorithm>
#include <array>
#include <exception>
#include <thread>

#include "platform/serial_port.h"

using namespace tessmark;

namespace {

constexpr int16_t kVersion = 1;
constexpr auto kWriteLimit = std::chrono::seconds(2);
constexpr std::size_t kReadSize = 4096;
/// Beyond this, bytes stay with the driver until the caller has read some.
constexpr std::size_t kQueueLimit = 65536;

std::unique_ptr<SerialPort> serial;
Bytes queue;

void receive(Deadline deadline) {
    std::array<std::uint8_t, kReadSize> buffer{};
    const std::size_t count =
        serial && queue.size() < kQueueLimit ? serial->read(buffer, deadline) : 0;
    append(queue, {buffer.data(), count});
    if (count == 0) {
        // A lost port ends the read at once, which would make the caller's wait spin.
        std::this_thread::sleep_until(deadline);
    }
}

}  // namespace

int16_t OpenPort(uint8_t port, int32_t baud) {
    ClosePort();
    try {
        serial = baud > 0 ? SerialPort::open(port) : nullptr;
    } catch (const std::exception&) {
        return 1;  // No exception may cross into the caller.
    }
    if (serial && !serial->configure(baud, StopBits::One)) {
        ClosePort();
    }
    return serial ? 0 : 1;
}

uint8_t send_serial_data(const uint8_t* bytes, int32_t count) {
    const Deadline deadline = deadline_in(kWriteLimit);
    const bool sent = serial && count >= 0 &&
                      serial->write({bytes, static_cast<std::size_t>(count)}, deadline) &&
                      serial->drain(deadline);
    return sent ? 1 : 0;
}

int32_t get_length_of_queue(const int32_t* wait_ms) {
    receive(deadline_in(std::chrono::milliseconds(*wait_ms)));
    return static_cast<int32_t>(queue.size());
}

uint8_t read_serial_data(uint8_t* destination, const int32_t* count) {
    receive(deadline_in({}));
    if (!ByteView(queue).holds(0, *count)) {
        return 0;
    }
    std::copy_n(queue.begin(), *count, destination);
    queue.erase(queue.begin(), queue.begin() + *count);
    return 1;
}

int16_t ClosePort() {
    serial.reset();
    queue.clear();
    return 0;
}

int16_t GetVersion_PRVSerial() {
    return kVersion;
}
