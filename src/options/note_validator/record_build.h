#pragma once

#include "options/note_validator/validator_options.h"

/// From the user's entries back to the validator's bytes. A field that was not loaded into the
/// entries keeps the bytes that were read.
namespace tessmark::zr {

/// An option file is not bound to the firmware that the validator runs now.
enum class Destination { Device, File };

/// For entries that `first_invalid_entry` has passed. Throws Overflow when a number does not fit.
Record build_record(const ValidatorOptions& options, Destination destination);
/// An option that is not offered is written as off.
std::uint8_t build_flags(const ValidatorOptions& options);
/// For the older family.
MemoryBlock build_settings_block(const ValidatorOptions& options);

void encode_sio_options(const Entries& entries, EeBlock& block);
void encode_des_switch(const Entries& entries, EeBlock& block);

}  // namespace tessmark::zr
