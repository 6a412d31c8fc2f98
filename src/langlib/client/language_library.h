#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct clsResources;

namespace tessmark {

/// The `clsResources` object of one language's library.
class LanguageLibrary {
public:
    /// Throws RuntimeError CannotCreateObject when `folder` has no usable library for `code`.
    LanguageLibrary(const std::filesystem::path& folder, const std::string& code);

    /// The text exactly as stored. Empty for a number that the library lacks.
    std::optional<std::u16string> GetResourceString(std::int32_t ResourceIndex) const;

    static std::filesystem::path file(const std::filesystem::path& folder, const std::string& code);

private:
    std::shared_ptr<const clsResources> object_;
};

}  // namespace tessmark
