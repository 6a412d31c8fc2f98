#include <algorithm>
#include <limits>

#include "base/runtime_error.h"
#include "standins/prv_serial/prv_serial.h"
#include "support/fuzzing/scripted_line.h"

namespace tessmark::test::line {
namespace {

constexpr std::string_view kLibrary = "prv_serial";
constexpr std::uint8_t kIdleLine = 0xFF;

/// The bytes that answer the last request, and while recording those that have come so far.
struct Queue {
    Bytes bytes;
    bool answered = false;

    /// While recording, the reply to the request before ends where the next begins.
    void record_reply() {
        if (std::exchange(answered, false) && recording()) {
            script().append(bytes.empty() ? std::nullopt : std::optional(bytes));
        }
        bytes.clear();
    }
};

Queue& queue() {
    static Queue queue;
    return queue;
}

std::int16_t OpenPort(std::uint8_t port, std::int32_t baud) {
    queue().record_reply();
    TESSMARK_PLAY(kLibrary, OpenPort, port, baud);
    return 0;
}

std::int16_t ClosePort() {
    queue().record_reply();
    TESSMARK_PLAY(kLibrary, ClosePort);
    return 0;
}

std::uint8_t send_serial_data(const std::uint8_t* bytes, std::int32_t count) {
    queue().record_reply();
    queue().answered = true;
    TESSMARK_PLAY(kLibrary, send_serial_data, bytes, count);
    queue().bytes = take_reply().value_or(Bytes{});
    return 1;
}

/// A real wait would take real time. So once the reply has run out, the line reads at once as a
/// line that is idle or cut reads: as many bytes 0xFF as are asked for.
std::int32_t get_length_of_queue(const std::int32_t* wait_ms) {
    TESSMARK_PLAY(kLibrary, get_length_of_queue, wait_ms);
    return *wait_ms == 0 ? narrow<std::int32_t>(queue().bytes.size())
                         : std::numeric_limits<std::int32_t>::max();
}

std::uint8_t read_serial_data(std::uint8_t* destination, const std::int32_t* count) {
    if (recording()) {
        const std::uint8_t result =
            real<decltype(::read_serial_data)>(kLibrary, "read_serial_data")(destination, count);
        if (result == 1) {
            append(queue().bytes, ByteView(destination, *count));
        }
        return result;
    }
    Bytes& bytes = queue().bytes;
    const auto taken = std::min<std::size_t>(bytes.size(), *count);
    std::fill_n(destination, *count, kIdleLine);
    std::copy_n(bytes.begin(), taken, destination);
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
    return taken == static_cast<std::size_t>(*count) ? 1 : 0;
}

std::int16_t GetVersion_PRVSerial() {
    TESSMARK_PLAY(kLibrary, GetVersion_PRVSerial);
    return 1;
}

const std::array kFunctions{
    TESSMARK_ENTRY(ClosePort),        TESSMARK_ENTRY(GetVersion_PRVSerial),
    TESSMARK_ENTRY(OpenPort),         TESSMARK_ENTRY(get_length_of_queue),
    TESSMARK_ENTRY(read_serial_data), TESSMARK_ENTRY(send_serial_data),
};

}  // namespace

void* prv_serial_function(std::string_view name) {
    return find_entry(kFunctions, name);
}

}  // namespace tessmark::test::line
