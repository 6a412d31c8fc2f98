#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api.h"

namespace tessmark {

/// The folder in which the platform library lies, and with it all libraries loaded by name.
TESSMARK_PLATFORM_API std::filesystem::path library_folder();

/// The sorted names of that folder's libraries that begin with `prefix`. A library's name is that
/// of its file without the system's decoration: "Corvalink" for libCorvalink.so.
TESSMARK_PLATFORM_API std::vector<std::string> library_names(std::string_view prefix);

/// The address of an exported function: of a provided library if there is one, otherwise of the
/// file of the program folder. That is loaded with local symbols and stays loaded. Throws
/// RuntimeError FileNotFound or EntryPointNotFound.
TESSMARK_PLATFORM_API void* find_function(std::string_view library, std::string_view function);

/// Where a library that the process brings along itself keeps its functions: the address of one,
/// or null for a function that it does not have.
using FunctionTable = void* (*)(std::string_view function);

/// From now on the functions of `library` are taken from `table`, not from the library's file. For
/// a process that stands in for a library, as a test does for the device link. Functions bound
/// before keep the address that they found.
TESSMARK_PLATFORM_API void provide_library(std::string_view library, FunctionTable table);

/// The file that the library has, or would have, in `folder`.
TESSMARK_PLATFORM_API std::filesystem::path library_file(const std::filesystem::path& folder,
                                                         std::string_view library);

/// As `find_function`, for a library of another folder.
TESSMARK_PLATFORM_API void* find_function(const std::filesystem::path& folder,
                                          std::string_view library, std::string_view function);

template <class Signature>
class BoundFunction;

/// A library's function that is looked up at its first call, which throws as `find_function`:
///
///     BoundFunction<decltype(::GetBaud)> GetBaud{"Corvalink", "GetBaud"};
///
/// The two names must outlive it.
template <class Result, class... Arguments>
class BoundFunction<Result(Arguments...)> {
public:
    constexpr BoundFunction(std::string_view library, std::string_view function)
        : library_(library), function_(function) {}

    Result operator()(Arguments... arguments) const {
        if (address_ == nullptr) {
            address_ = find_function(library_, function_);
        }
        return reinterpret_cast<Result (*)(Arguments...)>(address_.load())(arguments...);
    }

private:
    std::string_view library_;
    std::string_view function_;
    mutable std::atomic<void*> address_ = nullptr;
};

}  // namespace tessmark

/// Declares a BoundFunction with the name and the signature of a function of a C header.
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a name that is being declared.
#define TESSMARK_BIND(library, function)                       \
    ::tessmark::BoundFunction<decltype(::function)> function { \
        library, #function                                     \
    }
// NOLINTEND(bugprone-macro-parentheses)
