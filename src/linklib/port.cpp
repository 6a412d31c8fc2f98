#include "linklib/port.h"

#include <algorithm>
#include <array>

namespace tessmark::link {
namespace {

using namespace std::chrono_literals;

constexpr int kOpenAttempts = 6;
constexpr auto kPauseAfterOpen = 100ms;
constexpr auto kWriteLimit = 1s;
/// A wait in the driver cannot be woken, so it is cut into pieces of this length.
constexpr auto kAbortLatency = 100ms;
constexpr std::size_t kReadSize = 1024;

}  // namespace

PortKind GetPortKind(int number) {
    const auto info = find_port(number);
    return info ? info->kind : PortKind::Plain;
}

Port::Opened Port::open(int number) {
    if (number == number_ && is_usable()) {
        return Opened::Yes;
    }
    ClosePortInternal();
    for (int attempt = 0; attempt < kOpenAttempts && !is_open(); ++attempt) {
        serial_ = SerialPort::open(number, &open_error_);
        if (!ApplyCommState()) {
            return Opened::SettingsRefused;
        }
        std::this_thread::sleep_for(kPauseAfterOpen);
    }
    if (!is_open()) {
        return Opened::No;
    }
    number_ = number;
    receiver_.port_opened();
    reader_ = std::thread(&Port::read_until_closed, this);
    return Opened::Yes;
}

void Port::ClosePortInternal() {
    if (reader_.joinable()) {
        serial_->stop_reading();
        reader_.join();
    }
    serial_.reset();
    number_ = 0;
}

bool Port::set_baud(std::int32_t baud) {
    baud_ = baud;
    return ApplyCommState();
}

bool Port::set_dtr(bool on) {
    dtr_ = on;
    return ApplyCommState();
}

bool Port::ApplyCommState() {
    if (!is_open() || (baud_ > 0 && serial_->configure(baud_, StopBits::Two) &&
                       (!dtr_ || serial_->set_dtr(*dtr_)))) {
        return true;
    }
    ClosePortInternal();
    return false;
}

bool Port::WritePort(ByteView bytes) {
    return is_open() && serial_->write(bytes, deadline_in(kWriteLimit));
}

bool Port::write_and_drain(ByteView bytes, std::chrono::milliseconds limit) {
    const Deadline deadline = deadline_in(limit);
    while (is_usable() && !receiver_.is_aborted() && std::chrono::steady_clock::now() < deadline) {
        const Deadline piece = std::min(deadline, deadline_in(kAbortLatency));
        bytes = bytes.from(static_cast<std::int64_t>(serial_->write_some(bytes, piece)));
        if (bytes.empty() && serial_->drain(piece)) {
            return true;
        }
    }
    return false;
}

void Port::read_until_closed() {
    std::array<std::uint8_t, kReadSize> buffer{};
    while (const std::size_t count = serial_->read(buffer, Deadline::max())) {
        receiver_.take({buffer.data(), count});
    }
    receiver_.port_lost();
}

}  // namespace tessmark::link
