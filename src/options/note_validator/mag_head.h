#pragma once

#include <optional>

#include "gxphost/session.h"
#include "options/note_validator/option_layout.h"

/// The head type of a ZR3 or ZR4. These are whole exchanges, as in device_operations.h.
namespace tessmark::zr {

/// Whether the validator is a ZR3 or ZR4. Says so when it is not.
bool require_older_validator(Session& session);

struct HeadReading {
    std::optional<HeadType> type;
    /// Whether the validator was silent or refused. A port that does not open is neither.
    bool refused = false;
};

HeadReading ReadBDType(Session& session);
/// Whether the command was sent, whatever its reply.
bool SetBDType(Session& session, HeadType type);

}  // namespace tessmark::zr
