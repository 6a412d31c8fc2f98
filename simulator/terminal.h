#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "simulator/octets.h"

namespace tessmark::sim {

/// The device's end of a pseudo-terminal. The host opens path(), which outlives replugging.
class Terminal {
public:
    /// Starts plugged in. Throws std::system_error.
    Terminal();
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void plug();
    /// The path vanishes, and a host that has it open is hung up on.
    void unplug();
    bool plugged() const { return master_ >= 0; }

    /// What to wait on for input. Negative while unplugged.
    int descriptor() const { return master_; }
    /// What has arrived. Never waits.
    Bytes read() const;
    /// Returns how many bytes the terminal had room for. Never waits.
    std::size_t write(ByteSpan bytes) const;

    int host_baud() const;
    /// Whether any process has the port open, or this one still holds a port that was unplugged.
    bool host_has_it_open() const;

private:
    std::filesystem::path path_;
    std::string device_;
    std::vector<std::string> unplugged_devices_;
    int master_ = -1;
    int held_slave_ = -1;  // Without one open slave, the master reports a hang-up.
};

}  // namespace tessmark::sim
