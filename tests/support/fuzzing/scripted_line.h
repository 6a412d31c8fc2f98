#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/shared_library.h"
#include "support/fuzzing/reply_script.h"

/// What the stand-ins for the device's libraries share: where replies come from, or where they go.
namespace tessmark::test::line {

/// Replies are played from it, or, while recording, added to it.
ReplyScript& script();
bool recording();
/// The next reply of the script, after the time that the exchange takes: a silent one lasts as long
/// as a link waits for a reply, so that a loop that polls until a deadline ends.
std::optional<Bytes> take_reply();

/// Starts a run: from now on replies come from `script`, or are added to it while `record`.
void begin(ReplyScript& script, bool record);

/// A function of a real library of the program folder, for a recording.
template <class Function>
Function* real(std::string_view library, std::string_view name) {
    return reinterpret_cast<Function*>(find_function(library_folder(), library, name));
}

using Entry = std::pair<std::string_view, void*>;

template <std::size_t Size>
void* find_entry(const std::array<Entry, Size>& table, std::string_view name) {
    for (const auto& [known, address] : table) {
        if (known == name) {
            return address;
        }
    }
    return nullptr;
}

/// The functions of the stand-ins, each in a table of names.
void* corvalink_function(std::string_view name);
void* prvgxpproc_function(std::string_view name);
void* prv_serial_function(std::string_view name);

}  // namespace tessmark::test::line

/// The real function of that name while recording, and otherwise the stand-in's body.
#define TESSMARK_PLAY(library, function, ...)                                              \
    if (::tessmark::test::line::recording()) {                                             \
        return ::tessmark::test::line::real<decltype(::function)>(library,                 \
                                                                  #function)(__VA_ARGS__); \
    }

/// An entry of a stand-in's table of names.
#define TESSMARK_ENTRY(function)                        \
    ::tessmark::test::line::Entry {                     \
#function, reinterpret_cast < void*>(&function) \
    }
