#pragma once

#include <functional>

#include <gmock/gmock.h>

#include "base/runtime_error.h"
#include "formats/fixtures/small_files.h"
#include "formats/format_context.h"
#include "services/texts.h"
#include "support/printers.h"
#include "support/sandbox.h"
#include "support/scripted_prompts.h"

namespace tessmark::test {

using namespace fixtures;
using testing::ElementsAre;

inline constexpr int kInvalidCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfRange = 9;

/// The number of the RuntimeError that `action` throws; 0 when it throws none.
inline int error_of(const std::function<void()>& action) {
    try {
        action();
        return 0;
    } catch (const RuntimeError& error) {
        return static_cast<int>(error.number());
    }
}

inline Bytes patched(Bytes file, std::int64_t offset, const Bytes& bytes) {
    ByteEditor(file).set_bytes(offset, bytes);
    return file;
}

inline Bytes part_of(ByteView file, std::int64_t offset, std::int64_t count) {
    return file.slice(offset, count).to_bytes();
}

inline Bytes latin1_bytes(std::string_view text) {
    return bytes_of(text).to_bytes();
}

/// Where two files differ, for a readable failure; empty when they are the same.
inline std::string differences(ByteView actual, ByteView expected) {
    if (actual.size() != expected.size()) {
        return "length " + std::to_string(actual.size());
    }
    std::string found;
    for (std::int64_t i = 0; i < actual.length(); ++i) {
        if (actual[i] != expected[i]) {
            found += std::to_string(i) + "=" + std::to_string(actual[i]) + " ";
        }
    }
    return found;
}

class FormatTest : public testing::Test {
protected:
    /// What `dataset.WriteFile` writes.
    template <class Dataset>
    Bytes written(Dataset& dataset) {
        EXPECT_TRUE(dataset.WriteFile(sandbox.file("written")));
        return read_file(sandbox.file("written"));
    }

    Sandbox sandbox;
    /// The messages that the files give, in the wording that the tests spell.
    LanguageObject english{sandbox.places().program, "en"};
    ScriptedPrompts prompts;
    FormatContext context{sandbox.places().program, prompts};
};

}  // namespace tessmark::test
