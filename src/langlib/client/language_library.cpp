#include "langlib/client/language_library.h"

#include "base/runtime_error.h"
#include "langlib/language_component.h"
#include "platform/shared_library.h"

namespace tessmark {
namespace {

std::string library_name(const std::string& code) {
    return "tessmark_" + code;
}

const ClassFactory& find_factory(const std::filesystem::path& folder, const std::string& library) {
    void* entry = nullptr;
    try {
        entry = find_function(folder, library, "DllGetClassObject");
    } catch (const RuntimeError& error) {
        throw RuntimeError(ErrorNumber::CannotCreateObject, error.what());
    }
    const auto get_class_object = reinterpret_cast<decltype(&DllGetClassObject)>(entry);
    const std::string registered_name = library + ".clsResources";
    const ClassFactory* factory = nullptr;
    if (get_class_object(registered_name.c_str(), &factory) != ComponentResult::Ok) {
        throw RuntimeError(ErrorNumber::CannotCreateObject, registered_name);
    }
    return *factory;
}

}  // namespace

LanguageLibrary::LanguageLibrary(const std::filesystem::path& folder, const std::string& code)
    : object_(find_factory(folder, library_name(code)).CreateInstance(),
              [](const clsResources* object) { object->Release(object); }) {}

std::optional<std::u16string> LanguageLibrary::GetResourceString(std::int32_t ResourceIndex) const {
    const char16_t* text = nullptr;
    std::size_t length = 0;
    if (object_->GetResourceString(&ResourceIndex, &text, &length) != ComponentResult::Ok) {
        return std::nullopt;
    }
    return std::u16string(text, length);
}

std::filesystem::path LanguageLibrary::file(const std::filesystem::path& folder,
                                            const std::string& code) {
    return library_file(folder, library_name(code));
}

}  // namespace tessmark
