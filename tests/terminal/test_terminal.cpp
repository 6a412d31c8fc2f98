#include "terminal/test_terminal.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tessmark::test {
namespace {

std::string unlocked_slave(int master) {
    if (master < 0 || ::unlockpt(master) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    return ::ptsname(master);
}

}  // namespace

TestTerminal::TestTerminal()
    : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)),
      path_(unlocked_slave(master_)),
      slave_(::open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)) {}

TestTerminal::~TestTerminal() {
    unplug();
    ::close(slave_);
}

void TestTerminal::map_as(int port) const {
    ::setenv("TESSMARK_PORTS", (std::to_string(port) + "=" + path_).c_str(), 1);
}

Bytes TestTerminal::read(std::size_t count, std::chrono::milliseconds patience) {
    Bytes bytes;
    pollfd watched{master_, POLLIN};
    std::uint8_t byte = 0;
    while (bytes.size() < count && ::poll(&watched, 1, static_cast<int>(patience.count())) > 0 &&
           ::read(master_, &byte, 1) == 1) {
        bytes.push_back(byte);
    }
    return bytes;
}

void TestTerminal::write(const Bytes& bytes) {
    if (::write(master_, bytes.data(), bytes.size()) != std::ssize(bytes)) {
        throw std::runtime_error("cannot write to the pseudo-terminal");
    }
}

TestTerminal::Line TestTerminal::line() const {
    termios2 settings{};
    ::ioctl(master_, TCGETS2, &settings);
    return {settings.c_ospeed, (settings.c_cflag & CSTOPB) != 0};
}

void TestTerminal::unplug() {
    if (master_ >= 0) {
        ::close(std::exchange(master_, -1));
    }
}

}  // namespace tessmark::test
