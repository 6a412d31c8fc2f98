#pragma once

#include <array>
#include <functional>

#include "gxphost/encrypted_validator.h"
#include "gxphost/gxp_commands.h"
#include "gxphost/gxp_proc.h"
#include "services/environment.h"

namespace tessmark {

/// The speeds of the line, and the device's code for each.
inline constexpr std::array<int, 4> BaudTable{9600, 28800, 62500, 112500};
inline constexpr std::array<gxp::BaudCode, 4> BaudCodeTable{
    gxp::BaudCode::Baud9600, gxp::BaudCode::Baud28800, gxp::BaudCode::Baud62500,
    gxp::BaudCode::Baud112500};

/// One run of the program: its environment, the chosen port and the links to the validator.
///
/// An exchange, in a handler that holds the port lease, reads:
///
///     const PortGuard port = session.open_port();
///     if (!port) { ... }
///     GXPCommands& commands = session.commands();
///     commands.set_retry_parameters({.timeout_seconds = 1, .retries = 2});
///     if (!commands.sync()) { ... }
///     const GxpReply reply = commands.send_command(gxp::Function::UnitType);
///     if (reply.ok_with(1)) { use(reply[1]); }
///
/// See also device_operations.h, download_watcher.h and port_list.h.
class Session : public Environment {
public:
    Session(Places places, Prompts& prompts);

    GXPCommands& commands() { return commands_; }
    GXPProc& encrypted_link() { return encrypted_link_; }
    GXPBNVModule& encrypted_validator() { return encrypted_validator_; }
    /// The link library itself, for the few calls that `commands` does not make.
    const CorvalinkBinding& link() const { return link_; }

    /// Opens the current port for plain GXP, offering Retry. The caller reports a failure.
    PortGuard open_port() { return commands_.guard_port(ComPort); }
    /// Opens the current port for the encrypted link, to the current address. Asks nothing.
    PortGuard open_encrypted_port();
    /// Goes back to the port of the settings and to address 0, for the rest of the run.
    void use_stored_connection();

    /// The current port; 0 while none is chosen.
    int ComPort = 0;
    /// Whether the current port belongs to a USB adapter.
    bool UsbPortMode = false;

    /// Empties the main window's progress bar, as some device operations do when they begin.
    std::function<void()> clear_progress = [] {};

    /// What the connection options remember from one opening to the next.
    struct {
        std::uint8_t found_address = 0;
        int adapter_choice = 0;
        bool driver_check_fired = false;
    } connection_options;

private:
    CorvalinkBinding link_;
    GXPCommands commands_;
    GXPProc encrypted_link_;
    GXPBNVModule encrypted_validator_;
};

namespace GXP_DOWNLOAD {

/// The link library's version as major × 100 + minor.
int get_link_version(const Session& session);

}  // namespace GXP_DOWNLOAD
}  // namespace tessmark
