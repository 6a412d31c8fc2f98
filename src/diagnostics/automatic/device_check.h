#pragma once

#include "diagnostics/automatic/test_bench.h"

namespace tessmark::diagnostics {

/// Forgets the last device, ends a diagnostic program that may still run, and reads the device's
/// identity and calibration into the bench. A failure is reported and leaves it without sensors.
bool check_device(TestBench& bench);

/// Why a file must not be sent as a diagnostic program; empty when it is one, whole and sound.
std::optional<DownloadResultCode> refusal_of_program(const QString& path);

}  // namespace tessmark::diagnostics
