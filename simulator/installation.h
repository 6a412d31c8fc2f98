#pragma once

#include "simulator/hardware.h"
#include "simulator/octets.h"
#include "simulator/state.h"

namespace tessmark::sim {

/// Whether the first 128 bytes of a download are meant for this hardware.
bool header_fits(const Hardware& hardware, ByteSpan header);

/// Whether a download with this header replaces firmware or dataset. Option images and RAM
/// programs do not, so a validator survives their interruption.
bool replaces_flash(const Hardware& hardware, ByteSpan header);

/// Takes a firmware or dataset file into flash. False, with nothing changed, when a checksum is
/// wrong or the file is not what its header says.
bool install(State& state, ByteSpan file);

}  // namespace tessmark::sim
