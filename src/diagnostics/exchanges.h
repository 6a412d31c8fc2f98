#pragma once

#include <functional>
#include <optional>

#include "gxphost/device_operations.h"

/// How the diagnostic sequences begin and end. The running handler must hold the port lease.
namespace tessmark::diagnostics {

inline constexpr RetryParameters kQuickRetries{.timeout_seconds = 1, .retries = 1};

/// Asked between the steps of a long sequence, which ends early when it says yes.
using StopRequest = std::function<bool()>;

/// Like `begin_exchange`, but a validator that does not answer is only worth a warning.
PortGuard begin_test(Session& session, const Preamble& preamble);

/// The memory of a ZR3 or ZR4 that holds its firmware text. Empty when it was not read.
std::optional<QString> read_older_firmware_text(GXPCommands& commands);

}  // namespace tessmark::diagnostics
