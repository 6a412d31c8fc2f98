/*
 * Checks that functions are bound by library and name, from a file or from a library provided in
 * the program, and that missing ones raise distinct errors.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "base/runtime_error.h"

namespace tessmark {
namespace {

ErrorNumber error_of_calling(std::string_view library, std::string_view function) {
    try {
        BoundFunction<int()>(library, function)();
    } catch (const RuntimeError& error) {
        return error.number();
    }
    // Reached when nothing was thrown, so that the comparisons with the expected errors fail.
    return ErrorNumber::Internal;
}

int forty_two() {
    return 42;
}

TEST(SharedLibrary, BindsByNameAndKeepsTheSymbolsLocal) {
    EXPECT_THAT(library_names("Corva"), testing::ElementsAre("Corvalink"));
    EXPECT_EQ(BoundFunction<int()>("Corvalink", "GetBaud")(), 9600);
    // The call above has loaded the library, yet the global lookup must not find its symbols.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "OpenPort"), nullptr);
}

TEST(SharedLibrary, ThrowsAtTheCallOfWhatIsMissing) {
    EXPECT_EQ(error_of_calling("Nothing", "GetBaud"), ErrorNumber::FileNotFound);
    EXPECT_EQ(error_of_calling("Corvalink", "Nothing"), ErrorNumber::EntryPointNotFound);
}

TEST(SharedLibrary, TakesAProvidedLibraryBeforeItsFile) {
    provide_library("Corvalink", [](std::string_view function) {
        return function == "GetBaud" ? reinterpret_cast<void*>(&forty_two) : nullptr;
    });
    EXPECT_EQ(BoundFunction<int()>("Corvalink", "GetBaud")(), 42);
    // A null answer from the provided library counts as a missing function.
    EXPECT_EQ(error_of_calling("Corvalink", "SetBaud"), ErrorNumber::EntryPointNotFound);
}

}  // namespace
}  // namespace tessmark
