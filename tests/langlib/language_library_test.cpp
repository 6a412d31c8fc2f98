/*
 * Loads the built language libraries through LanguageLibrary and, for what that class does not
 * offer, binds their exported functions directly. The tests cover looking up texts, refusing a
 * wrong library, the condition for unloading, and registration. Those that write files use a fresh
 * temporary folder, which a ScopeExit removes at the end of the test.
 */
#include "langlib/client/language_library.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "base/scope_exit.h"
#include "langlib/language_component.h"
#include "platform/shared_library.h"

namespace tessmark {
namespace {

namespace fs = std::filesystem;

// mkdtemp overwrites the six X characters in place, so it needs a writable string. It returns a
// pointer into that same string, which is copied into the path before the string is destroyed.
fs::path new_folder() {
    std::string name = fs::temp_directory_path() / "tessmark-XXXXXX";
    return ::mkdtemp(name.data());
}

TEST(LanguageLibrary, EachLanguageAnswersFromItsOwnTable) {
    const struct {
        std::string code;
        std::u16string file_menu;
        std::u16string provides_a;
        // Spelled out because it does not follow from the code: German has "tessmark_407", not
        // "tessmark_DE".
        const char* product;
    } languages[] = {
        {"en", u"&File", u"Provides a ", "tessmark_EN"},
        {"de", u"&Datei", u"Bietet ", "tessmark_407"},
        {"es", u"&Archivo", u"Proporciona ", "tessmark_ES"},
        {"pt", u"&Arquivo", u"Fornece ", "tessmark_PT"},
        {"ru", u"&Файл", u"Обеспечивает ", "tessmark_RU"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.code);
        const LanguageLibrary library(library_folder(), language.code);
        EXPECT_EQ(library.GetResourceString(524), language.file_menu);
        EXPECT_EQ(library.GetResourceString(613), language.provides_a);
        EXPECT_EQ(library.GetResourceString(72), u" ");
        // A number without a text must give nullopt, which a caller can tell from an empty text.
        for (const std::int32_t absent : {-1, 0, 20, 912, INT32_MAX}) {
            EXPECT_EQ(library.GetResourceString(absent), std::nullopt) << absent;
        }

        const std::string name = "tessmark_" + language.code;
        // Declares a local callable named after the export, bound to the library of the language
        // in this round.
        const TESSMARK_BIND(name, GetVersionEntry);
        EXPECT_STREQ(GetVersionEntry("ProductName"), language.product);
        EXPECT_STREQ(GetVersionEntry("Comments"), nullptr);
    }
}

TEST(LanguageLibrary, KeepsQuotesAndNoBreakSpaces) {
    const LanguageLibrary english(library_folder(), "en");
    EXPECT_EQ(english.GetResourceString(833), u"Test for units with \"flaps\" only");
    // A missing text becomes an empty one here, so it fails the expectation instead of reading an
    // empty optional. The no-break space has to survive next to an ordinary one.
    EXPECT_TRUE(
        english.GetResourceString(518).value_or(u"").starts_with(u"You will need\u00A0 to"));
}

TEST(LanguageLibrary, RefusesAMissingLibraryAndOneOfAnotherLanguage) {
    const fs::path folder = new_folder();
    const ScopeExit clean_up([&] { fs::remove_all(folder); });
    // The German library is found under the French file name, so "fr" meets a real library of the
    // wrong language, while "en" has no file at all. Both must end in the same error number.
    fs::create_symlink(LanguageLibrary::file(library_folder(), "de"),
                       LanguageLibrary::file(folder, "fr"));
    for (const char* code : {"en", "fr"}) {
        try {
            const LanguageLibrary library(folder, code);
            ADD_FAILURE() << code;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), ErrorNumber::CannotCreateObject) << code;
        }
    }
}

TEST(LanguageLibrary, CannotUnloadWhileAnObjectLives) {
    // The binding lives longer than the inner scope, so the library can be asked again after its
    // object is gone.
    const TESSMARK_BIND("tessmark_en", DllCanUnloadNow);
    {
        const LanguageLibrary library(library_folder(), "en");
        EXPECT_EQ(DllCanUnloadNow(), ComponentResult::StillInUse);
    }
    EXPECT_EQ(DllCanUnloadNow(), ComponentResult::Ok);
}

TEST(LanguageLibrary, RegistersItsClassUnderItsName) {
    const TESSMARK_BIND("tessmark_es", DllRegisterServer);
    const TESSMARK_BIND("tessmark_es", DllUnregisterServer);
    const fs::path folder = new_folder();
    const ScopeExit clean_up([&] { fs::remove_all(folder); });
    // Registration shows as a symbolic link to the library, below the folder that XDG_STATE_HOME
    // names.
    const fs::path link = folder / "Tessmark/classes/tessmark_es.clsResources";

    ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
    // The second call finds the link already in place and must succeed all the same.
    EXPECT_EQ(DllRegisterServer(), ComponentResult::Ok);
    EXPECT_EQ(DllRegisterServer(), ComponentResult::Ok);
    EXPECT_TRUE(fs::equivalent(link, LanguageLibrary::file(library_folder(), "es")));
    EXPECT_EQ(DllUnregisterServer(), ComponentResult::Ok);
    // is_symlink looks at the link itself, so one left dangling would be noticed too.
    EXPECT_FALSE(fs::is_symlink(link));

    ::setenv("XDG_STATE_HOME", "/dev/null", 1);
    // /dev/null is not a folder, so nothing can be created below it, whatever rights the test runs
    // with.
    EXPECT_EQ(DllRegisterServer(), ComponentResult::RegistrationFailed);
}

}  // namespace
}  // namespace tessmark
