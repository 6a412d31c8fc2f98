#pragma once

#include "options/note_validator/option_link.h"
#include "options/note_validator/validator_options.h"

/// What is written to the validator at once, apart from the other options. Each operation is true
/// when it was written, reports its own failures and leaves the port closed.
namespace tessmark::zr {

/// The new address also becomes the program's. When the answer is lost, the program follows the
/// validator to it only when the unit found there has the serial number `serial_number`.
bool UpdateGXPAddress(OptionLink& link, std::uint8_t address, std::uint32_t serial_number);

bool SetcctAddress(OptionLink& link, const ValidatorOptions& options, const QString& address);
bool set_cctalk_key(OptionLink& link, const ValidatorOptions& options, const QString& digits);
/// Erases the user's key, so that the validator falls back to the default one.
bool ResetKey(OptionLink& link, ValidatorOptions& options);
bool set_des_key(OptionLink& link, ValidatorOptions& options, const DesKey& key);

}  // namespace tessmark::zr
