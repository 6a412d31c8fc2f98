#pragma once

#include <optional>
#include <string>

#include "simulator/exchange.h"
#include "simulator/files.h"
#include "simulator/state.h"
#include "simulator/words.h"

namespace tessmark::sim {

class Device;

/// One thing that a validator can do, with the state that only it needs. Override what applies and
/// add the class to catalogue.cpp. Abilities are asked in the order of the catalogue, and all hooks
/// run under the simulator's lock.
class Ability {
public:
    explicit Ability(Device& device) : device_(device) {}
    virtual ~Ability() = default;
    Ability(const Ability&) = delete;
    Ability& operator=(const Ability&) = delete;

    /// Hide this to give the ability to some hardware only.
    static bool fits(const Hardware& hardware) { return hardware.speaks_gxp(); }
    /// Hide this to supply placeholders for the maker's device programs.
    static Files programs() { return {}; }

    /// Like handle(), but before any ability's handle(): for wrapping and for barring commands.
    virtual std::optional<Reply> intercept(const Request& /*request*/) { return std::nullopt; }
    /// Nothing leaves the command to the next ability. Reading beyond the request's end is
    /// answered with "wrong number of parameters".
    virtual std::optional<Reply> handle(const Request& /*request*/) { return std::nullopt; }
    /// Appends what the next POLL reply has to report.
    virtual void report_events(Bytes& /*events*/) {}

    /// The device is starting: at power-up, after RESET and after a download.
    virtual void on_reset() {}
    /// A download has arrived completely; firmware and datasets are already installed, unless there
    /// is a software error. The device then restarts, unless an ability takes the line.
    virtual void on_download(const Download& /*download*/) {}

    /// Bytes from the host, after Device::take_line().
    virtual void receive(ByteSpan /*bytes*/) {}
    /// Whether SYNC or RESET at 9600 baud restarts the device while this ability has the line.
    virtual bool yields_line() const { return true; }

    /// Runs a text command and returns what to print, which may be empty. Nothing leaves it to the
    /// next ability. Throws std::invalid_argument for a mistake in a command of its own.
    virtual std::optional<std::string> obey(Words& /*words*/) { return std::nullopt; }
    /// One line for each text command, each ending in a line feed.
    virtual std::string help() const { return {}; }

protected:
    Device& device() const { return device_; }
    State& state() const;

private:
    Device& device_;
};

}  // namespace tessmark::sim
