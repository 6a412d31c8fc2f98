#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "gxphost/session.h"
#include "langlib/text.h"

/// Whole exchanges that several windows share. Each opens the current port, synchronises, does its
/// work, reports its own failures and closes the port, also when the caller had it open. The retry
/// parameters that it set stay in force. The running handler must hold the port lease.
namespace tessmark {

/// How an exchange begins, and what it says when it cannot.
struct Preamble {
    /// Empty keeps those that are in force.
    std::optional<RetryParameters> retries;
    bool default_baud = false;
    Text port_failure = Text::ErrorOpeningPort;
    Text sync_failure = Text::NoValidatorFound;
    Icon sync_failure_icon = Icon::Critical;
};

inline constexpr Preamble kEepromPreamble{.retries = {{.timeout_seconds = 1, .retries = 3}},
                                          .sync_failure = Text::ValidatorCommsError};

/// Opens the current port and sends SYNC. After a failure, which is reported, the port is closed.
PortGuard begin_exchange(Session& session, const Preamble& preamble);

/// Says that the current port will not open, and why.
void report_port_failure(Session& session, Text text = Text::ErrorOpeningPort);
/// Opens the current port, and reports it in that way when it will not open.
PortGuard open_reported(Session& session, Text failure = Text::ErrorOpeningPort);

struct InterfaceEntry {
    QString code;       ///< Three characters: see ZtFunctions::interface_name.
    QString companion;  ///< Two more.

    bool operator==(const InterfaceEntry&) const = default;
};

namespace Global {

std::optional<EeBlock> ReadEEBlock(Session& session, std::uint8_t block);
bool WriteEEBlock(Session& session, std::uint8_t block, const EeBlock& data, EeLayout layout);

/// The firmware text; empty on failure.
QString GetDeviceTypeText(Session& session);
/// The firmware version times 100; 0 on failure.
int GetFirmwareNumber(Session& session);
/// The code of a reply to POLL that is not OK, such as a software error; otherwise 0.
std::uint8_t PollDevice(Session& session);
/// Writes to the debug log whether the validator answers.
void LogSyncTest(Session& session);
/// Empty on failure. Throws OutOfRange when the device counts more entries than a table holds.
std::vector<InterfaceEntry> ReadInterfaceTable(Session& session);

/// Takes validator and host to the highest speed that they share, where both then stay.
bool SetProgSpeed(Session& session);
/// Polls until the validator has stopped reporting its reset, for at most about 8 seconds. False
/// only when the port does not open.
bool WaitForReset(Session& session);

}  // namespace Global

// What identifies a validator, each empty on failure. Unlike the operations above, these three keep
// the retry parameters that are in force and leave the port OPEN after a success.

/// In decimal.
QString GetSerialNumber(Session& session);
/// The dataset code, eight characters.
QString GetDataset(Session& session);
QString GetFullFirmware(Session& session);

}  // namespace tessmark
