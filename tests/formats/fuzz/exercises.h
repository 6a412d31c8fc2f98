#pragma once

#include "base/runtime_error.h"
#include "formats/download_file.h"
#include "formats/fixtures/unattended.h"

/// Any input may be refused or raise a RuntimeError. Nothing else may go wrong.
namespace tessmark::fixtures {

/// Runs each step, whether or not the one before it raised a RuntimeError.
template <class... Steps>
void attempt(Steps... steps) {
    const auto run = [](auto& step) {
        try {
            step();
        } catch (const RuntimeError&) {
            // That is how a bad file is meant to end.
        }
    };
    (run(steps), ...);
}

/// Opens, reads, edits and seals.
void exercise_dataset(DownloadDS& dataset, ByteView input);
/// Asks an opened file everything that the programming windows do.
void exercise_download_file(PRVDownloadFile& file);
/// Opens `input`, with `magic` written over its first bytes, as a merge file.
void exercise_group(ByteView input, std::string_view magic);

}  // namespace tessmark::fixtures
