#include "platform/serial_port.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <thread>

// The kernel's own structure is the one that takes any baud rate. It clashes with <termios.h>.
#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>

#include "platform/descriptor.h"
#include "platform/port_map.h"

namespace tessmark {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// How long a change of rate or a close waits for bytes that are still to be sent.
constexpr auto kLastBytesWait = 1s;
constexpr int kShortestCharacterBits = 10;
constexpr short kGone = POLLHUP | POLLERR | POLLNVAL;

struct StandardRate {
    std::uint32_t baud;
    tcflag_t code;
};

/// These go by their codes, which every driver and every tool that inspects a terminal knows.
constexpr std::array<StandardRate, 5> kStandardRates{
    {{9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}}};

tcflag_t rate_code(std::uint32_t baud) {
    for (const StandardRate& rate : kStandardRates) {
        if (rate.baud == baud) {
            return rate.code;
        }
    }
    return BOTHER;
}

PortError error_of(int number) {
    switch (number) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EIO:
        return PortError::Missing;
    case EBUSY:
    case EWOULDBLOCK:
        return PortError::Busy;
    case EACCES:
    case EPERM:
        return PortError::NoPermission;
    default:
        return PortError::Other;
    }
}

/// As `poll`, but with a deadline and undisturbed by signals. False when nothing happened.
bool poll_until(std::span<pollfd> watched, Deadline deadline) {
    int ready = 0;
    do {
        const auto now = Clock::now();
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(std::max(deadline, now) - now);
        ready = ::poll(watched.data(), watched.size(),
                       static_cast<int>(std::min<std::int64_t>(left.count(), INT_MAX)));
    } while (ready <= 0 && Clock::now() < deadline && (ready == 0 || errno == EINTR));
    return ready > 0;
}

}  // namespace

struct SerialPort::Device {
    explicit Device(const std::string& path)
        : terminal(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {}

    template <class Argument>
    bool control(unsigned long request, Argument argument) const {
        return ::ioctl(terminal.get(), request, argument) == 0;
    }

    PortError claim() {
        termios2 line{};
        if (!stop.is_open() || !terminal.is_open() ||
            ::flock(terminal.get(), LOCK_EX | LOCK_NB) != 0 || !control(TCGETS2, &line)) {
            return error_of(errno);
        }
        line.c_iflag = line.c_oflag = line.c_lflag = 0;
        line.c_cflag &= ~(CSIZE | PARENB | CRTSCTS);
        line.c_cflag |= CS8 | CREAD | CLOCAL;
        line.c_cc[VMIN] = 1;
        line.c_cc[VTIME] = 0;
        if (!control(TCSETS2, &line) || !control(TCFLSH, TCIFLUSH)) {
            return error_of(errno);
        }
        // This also keeps out programs that ignore the lock. A pseudo-terminal is spared: it
        // would stay barred after a crash for as long as its other end lives.
        int lines = 0;
        has_modem_lines = control(TIOCMGET, &lines);
        if (has_modem_lines) {
            control(TIOCEXCL, 0);
        }
        return PortError::None;
    }

    Descriptor stop{::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
    Descriptor terminal;
    bool has_modem_lines = false;
    std::atomic<std::uint32_t> baud = 9600;
    std::atomic<bool> lost = false;
};

std::string_view describe(PortError error) {
    switch (error) {
    case PortError::None:
        return {};
    case PortError::Missing:
        return "The port is not present.";
    case PortError::Busy:
        return "The port is in use.";
    case PortError::NoPermission:
        return "You have no permission to use the port.";
    case PortError::Other:
        break;
    }
    return "The device cannot be used as a serial port.";
}

PortError why_port_will_not_open(int port) {
    PortError error = PortError::None;
    SerialPort::open(port, &error);
    return error;
}

std::unique_ptr<SerialPort> SerialPort::open(int port, PortError* error) {
    const auto info = find_port(port);
    auto device = info ? std::make_unique<Device>(info->path) : nullptr;
    const PortError outcome = device ? device->claim() : PortError::Missing;
    if (error != nullptr) {
        *error = outcome;
    }
    if (outcome != PortError::None) {
        return nullptr;
    }
    return std::unique_ptr<SerialPort>(new SerialPort(std::move(device)));
}

SerialPort::SerialPort(std::unique_ptr<Device> device) : device_(std::move(device)) {}

SerialPort::~SerialPort() {
    // The driver would hold the close up for half a minute over bytes that it cannot send.
    if (!drain(deadline_in(kLastBytesWait))) {
        device_->control(TCFLSH, TCOFLUSH);
    }
    device_->control(TIOCNXCL, 0);
    // A child process may hold a copy of the descriptor for a moment, and the lock with it.
    ::flock(device_->terminal.get(), LOCK_UN);
}

bool SerialPort::configure(std::uint32_t baud, StopBits stop_bits) {
    termios2 line{};
    if (baud == 0 || !device_->control(TCGETS2, &line)) {
        return false;
    }
    line.c_cflag &= ~(CBAUD | CIBAUD | CSTOPB);
    line.c_cflag |= rate_code(baud) | (stop_bits == StopBits::Two ? CSTOPB : 0);
    line.c_ispeed = line.c_ospeed = baud;
    const bool drained = drain(deadline_in(kLastBytesWait));
    device_->baud = baud;
    return device_->control(drained ? TCSETSW2 : TCSETS2, &line);
}

bool SerialPort::set_dtr(bool on) {
    const int line = TIOCM_DTR;
    return device_->has_modem_lines ? device_->control(on ? TIOCMBIS : TIOCMBIC, &line)
                                    : !is_lost();
}

std::size_t SerialPort::write_some(ByteView bytes, Deadline deadline) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto count =
            ::write(device_->terminal.get(), bytes.data() + done, bytes.size() - done);
        if (count > 0) {
            done += count;
            continue;
        }
        if (count < 0 && errno != EAGAIN && errno != EINTR) {
            device_->lost = true;
        }
        std::array<pollfd, 1> watched{{{device_->terminal.get(), POLLOUT}}};
        if (is_lost() || Clock::now() >= deadline || !poll_until(watched, deadline)) {
            break;
        }
    }
    return done;
}

bool SerialPort::drain(Deadline deadline) {
    // The system's own drain has no time limit, so sleep for as long as the queue should take.
    int queued = 0;
    while (device_->control(TIOCOUTQ, &queued)) {
        if (queued == 0 || Clock::now() >= deadline) {
            return queued == 0;
        }
        const auto needed = 1'000'000us * queued * kShortestCharacterBits / device_->baud.load();
        std::this_thread::sleep_until(std::min(deadline, deadline_in(std::max(needed, 500us))));
    }
    device_->lost = true;
    return false;
}

std::size_t SerialPort::read(std::span<std::uint8_t> buffer, Deadline deadline) {
    std::array<pollfd, 2> watched{
        {{device_->terminal.get(), POLLIN}, {device_->stop.get(), POLLIN}}};
    while (!buffer.empty() && poll_until(watched, deadline) && watched[1].revents == 0) {
        const auto count = ::read(device_->terminal.get(), buffer.data(), buffer.size());
        if (count > 0) {
            return count;
        }
        if (count == 0 || (errno != EAGAIN && errno != EINTR) ||
            (watched[0].revents & kGone) != 0) {
            device_->lost = true;
            break;
        }
    }
    return 0;
}

void SerialPort::discard_input() {
    device_->control(TCFLSH, TCIFLUSH);
}

void SerialPort::stop_reading() {
    ::eventfd_write(device_->stop.get(), 1);
}

bool SerialPort::is_lost() const {
    pollfd watched{device_->terminal.get(), 0};
    return device_->lost || (::poll(&watched, 1, 0) > 0 && (watched.revents & kGone) != 0);
}

}  // namespace tessmark
