#pragma once

#include <vector>

#include "diagnostics/exchanges.h"
#include "diagnostics/verdict.h"

/// The position sensors of a ZR3 or ZR4, tested with a note.
namespace tessmark::diagnostics {

/// One row for each sensor. None when the reply is too short for this model.
std::vector<ResultRow> position_rows(const GxpReply& reply, const QString& ValidatorModel);

/// Checks that the validator answers, and reports when it does not.
bool ReadPositionCalibration(Session& session);

/// Calls `waiting` when the validator is about to wait for the note. A failure to get results is
/// reported, and gives no rows.
std::vector<ResultRow> test_position_sensors(Session& session, const QString& ValidatorModel,
                                             const std::function<void()>& waiting);

/// A pass only when there are rows and all of them passed.
Verdict overall_verdict(const std::vector<ResultRow>& rows);

}  // namespace tessmark::diagnostics
