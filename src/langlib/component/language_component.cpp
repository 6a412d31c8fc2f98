#include "langlib/language_component.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <utility>

#include "langlib/component/language_data.h"
#include "platform/shared_library.h"
#include "platform/user_state_folder.h"

namespace tessmark {
namespace {

constexpr const char* kVersion = "1.00";

std::atomic<int> live_objects = 0;

ComponentResult GetResourceString(const std::int32_t* ResourceIndex, const char16_t** text,
                                  std::size_t* length) {
    const auto found = std::lower_bound(
        kLanguage.texts.begin(), kLanguage.texts.end(), *ResourceIndex,
        [](const StoredText& stored, std::int32_t number) { return stored.number < number; });
    if (found == kLanguage.texts.end() || found->number != *ResourceIndex) {
        return ComponentResult::ResourceNotFound;
    }
    *text = found->text.data();
    *length = found->text.size();
    return ComponentResult::Ok;
}

void Release(const clsResources* /*object*/) {
    --live_objects;
}

/// The class has no state, so one record serves as every object.
const clsResources* CreateInstance() {
    static constexpr clsResources kObject{GetResourceString, Release};
    ++live_objects;
    return &kObject;
}

constexpr ClassFactory kFactory{CreateInstance};

std::string own_registered_name() {
    return std::string(kLanguage.library) + ".clsResources";
}

/// Empty for a user who has nowhere to keep it.
std::filesystem::path registration() {
    const std::filesystem::path folder = user_state_folder();
    return folder.empty() ? folder : folder / "classes" / own_registered_name();
}

ComponentResult registration_result(const std::error_code& error) {
    return error ? ComponentResult::RegistrationFailed : ComponentResult::Ok;
}

}  // namespace
}  // namespace tessmark

using namespace tessmark;

ComponentResult DllGetClassObject(const char* registered_name, const ClassFactory** factory) {
    const bool ours = registered_name != nullptr && own_registered_name() == registered_name;
    *factory = ours ? &kFactory : nullptr;
    return ours ? ComponentResult::Ok : ComponentResult::ClassNotAvailable;
}

ComponentResult DllCanUnloadNow() {
    return live_objects == 0 ? ComponentResult::Ok : ComponentResult::StillInUse;
}

ComponentResult DllRegisterServer() {
    const std::filesystem::path link = registration();
    std::error_code error;
    // Whatever goes wrong in the first two steps makes the third fail too.
    std::filesystem::create_directories(link.parent_path(), error);
    std::filesystem::remove(link, error);
    std::filesystem::create_symlink(library_file(library_folder(), kLanguage.library), link, error);
    return registration_result(error);
}

ComponentResult DllUnregisterServer() {
    std::error_code error;
    std::filesystem::remove(registration(), error);
    return registration_result(error);
}

const char* GetVersionEntry(const char* name) {
    const std::pair<std::string_view, const char*> entries[] = {
        {"FileVersion", kVersion},
        {"ProductVersion", kVersion},
        {"InternalName", kLanguage.library},
        {"OriginalFileName", kLanguage.file_name},
        {"CompanyName", kLanguage.company},
        {"ProductName", kLanguage.product},
        {"SelfRegister", ""},
    };
    for (const auto& [key, value] : entries) {
        if (name != nullptr && key == name) {
            return value;
        }
    }
    return nullptr;
}
