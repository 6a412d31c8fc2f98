#include "simulator/terminal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tessmark::sim {
namespace {

namespace fs = std::filesystem;

void require(bool succeeded, const char* what) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category(), what);
    }
}

/// Without this the terminal would echo the device's bytes until a host sets it up.
void make_raw(int slave) {
    termios2 settings{};
    settings.c_cflag = B9600 | CS8 | CREAD | CLOCAL;
    settings.c_cc[VMIN] = 1;
    require(ioctl(slave, TCSETS2, &settings) == 0, "setting up the terminal");
}

/// Processes and their descriptors come and go while they are listed, so errors are expected.
std::vector<fs::path> entries_of(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        entries.push_back(it->path());
    }
    return entries;
}

std::ptrdiff_t times_open(const fs::path& process, const std::string& device) {
    const auto descriptors = entries_of(process / "fd");
    return std::count_if(descriptors.begin(), descriptors.end(), [&](const fs::path& descriptor) {
        std::error_code error;
        return fs::read_symlink(descriptor, error) == device;
    });
}

}  // namespace

Terminal::Terminal() {
    std::string folder = fs::temp_directory_path() / "tessmark-sim-XXXXXX";
    require(mkdtemp(folder.data()) != nullptr, "making the terminal's folder");
    path_ = fs::path(folder) / "port";
    plug();
}

Terminal::~Terminal() {
    unplug();
    std::error_code ignored;
    fs::remove(path_.parent_path(), ignored);
}

void Terminal::plug() {
    if (plugged()) {
        return;
    }
    master_ = open("/dev/ptmx", O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    std::array<char, 64> name{};
    require(master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0 &&
                ptsname_r(master_, name.data(), name.size()) == 0,
            "opening a pseudo-terminal");
    device_ = name.data();
    held_slave_ = open(device_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    require(held_slave_ >= 0, "opening the terminal's far end");
    make_raw(held_slave_);
    fs::create_symlink(device_, path_);
}

void Terminal::unplug() {
    if (!plugged()) {
        return;
    }
    std::error_code ignored;
    fs::remove(path_, ignored);
    close(std::exchange(held_slave_, -1));
    close(std::exchange(master_, -1));
    unplugged_devices_.push_back(device_ + " (deleted)");
}

Bytes Terminal::read() const {
    constexpr std::size_t kMostAtOnce = 4096;
    Bytes bytes(kMostAtOnce);
    bytes.resize(plugged() ? std::max<ssize_t>(::read(master_, bytes.data(), bytes.size()), 0) : 0);
    return bytes;
}

std::size_t Terminal::write(ByteSpan bytes) const {
    return plugged() ? std::max<ssize_t>(::write(master_, bytes.data(), bytes.size()), 0) : 0;
}

int Terminal::host_baud() const {
    termios2 settings{};
    return ioctl(master_, TCGETS2, &settings) == 0 ? static_cast<int>(settings.c_ospeed) : 0;
}

bool Terminal::host_has_it_open() const {
    const fs::path self = fs::path("/proc") / std::to_string(getpid());
    if (std::any_of(unplugged_devices_.begin(), unplugged_devices_.end(),
                    [&](const std::string& device) { return times_open(self, device) > 0; })) {
        return true;
    }
    if (!plugged()) {
        return false;
    }
    if (times_open(self, device_) > 1) {
        return true;
    }
    const auto processes = entries_of("/proc");
    return std::any_of(processes.begin(), processes.end(), [&](const fs::path& process) {
        const bool numbered = process.filename().string().find_first_of("0123456789") == 0;
        return numbered && process != self && times_open(process, device_) > 0;
    });
}

}  // namespace tessmark::sim
