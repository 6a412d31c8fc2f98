#pragma once

#include "gxphost/download_watcher.h"
#include "options/note_validator/option_link.h"
#include "options/note_validator/validator_options.h"

/// Writing the options back. Every refusal and failure is reported, and leaves the port closed.
namespace tessmark::zr {

/// Options are written only to a validator at address 0.
bool require_default_address(Session& session);
/// Whether the validator is still the one that was read.
bool require_same_validator(Session& session, const ValidatorOptions& options);

/// Writes the configuration blocks of an older validator, and resets it so that it keeps them.
/// True only when it confirmed the reset.
bool write_older_options(OptionLink& link, const Record& built, const ValidatorOptions& options);

/// Writes the EEPROM switches and the flag byte of a newer validator, and starts the download of
/// its option image. Nothing is written until the image is ready. The result is its block count.
std::optional<int> DownloadZR5Options(OptionLink& link, const Record& built,
                                      const ValidatorOptions& options, DownloadWatcher& watcher,
                                      const DownloadWatcher::Observer& observer);

/// What a newer validator already holds when its option image did not arrive, written before it;
/// the flag byte only when that went through. Empty when nothing was.
std::optional<Text> written_before_image(const ValidatorOptions& options, bool with_flag_byte);

/// Says also what the validator holds of the write.
void report_download_failure(Prompts& prompts, std::int32_t code, const ValidatorOptions& options);

}  // namespace tessmark::zr
