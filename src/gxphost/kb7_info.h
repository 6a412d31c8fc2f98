#pragma once

#include <optional>

#include <QString>

#include "services/environment.h"

/// The KB7 download adapter and its driver.
namespace tessmark::mKB7Info {

/// The folder in which the system keeps driver files. Empty on a system without one, such as Linux.
QString get_windows_folder();

/// The serial number of the KB7 adapter that owns the port; empty when none does.
QString get_kb7_port_name(int port);
/// The port of the KB7 adapter with that serial number.
std::optional<int> read_port_name(const QString& serial_number);

/// Throws as VersionInfo does.
QString get_file_version(const QString& path);
/// Empty when there is no driver file, or it does not tell its version.
QString get_kb7_driver_version();

/// Whether the port is a KB7 adapter's and `driver_version` is known and below the minimum.
bool driver_is_outdated(int port, const QString& driver_version = get_kb7_driver_version());

enum class Installer { WaitForIt, LeaveRunning };

/// Asks whether to install the latest driver. Throws RuntimeError when the installer does not
/// start.
void offer_driver_update(Environment& environment, Installer installer);

}  // namespace tessmark::mKB7Info
