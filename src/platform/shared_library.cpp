#include "platform/shared_library.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <dlfcn.h>

#include "base/runtime_error.h"

namespace tessmark {
namespace {

constexpr std::string_view kFilePrefix = "lib";
constexpr std::string_view kFileExtension = ".so";

std::filesystem::path own_folder() {
    Dl_info info{};
    ::dladdr(reinterpret_cast<void*>(&own_folder), &info);
    std::error_code ignored;
    return std::filesystem::absolute(info.dli_fname, ignored).parent_path();
}

/// Taken at load, as the path may be relative to a working folder that changes later.
const std::filesystem::path kOwnFolder = own_folder();

/// The libraries that the process provides itself, by name.
class ProvidedLibraries {
public:
    void add(std::string_view library, FunctionTable table) {
        const std::lock_guard lock(mutex_);
        tables_.insert_or_assign(std::string(library), table);
    }

    FunctionTable find(std::string_view library) {
        const std::lock_guard lock(mutex_);
        const auto found = tables_.find(library);
        return found == tables_.end() ? nullptr : found->second;
    }

private:
    std::mutex mutex_;
    std::map<std::string, FunctionTable, std::less<>> tables_;
};

ProvidedLibraries& provided_libraries() {
    static ProvidedLibraries libraries;
    return libraries;
}

}  // namespace

void provide_library(std::string_view library, FunctionTable table) {
    provided_libraries().add(library, table);
}

std::filesystem::path library_folder() {
    return kOwnFolder;
}

std::vector<std::string> library_names(std::string_view prefix) {
    const std::string start = std::string(kFilePrefix).append(prefix);
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(kOwnFolder, ignored)) {
        const std::string stem = entry.path().stem();
        if (entry.path().extension() == kFileExtension && stem.starts_with(start)) {
            names.push_back(stem.substr(kFilePrefix.size()));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

void* find_function(std::string_view library, std::string_view function) {
    if (const FunctionTable table = provided_libraries().find(library)) {
        if (void* const address = table(function)) {
            return address;
        }
        throw RuntimeError(ErrorNumber::EntryPointNotFound,
                           std::string(function) + " in " + std::string(library));
    }
    return find_function(kOwnFolder, library, function);
}

std::filesystem::path library_file(const std::filesystem::path& folder, std::string_view library) {
    return folder / std::string(kFilePrefix).append(library).append(kFileExtension);
}

void* find_function(const std::filesystem::path& folder, std::string_view library,
                    std::string_view function) {
    const std::string file = library_file({}, library);
    if (library.find('/') != std::string_view::npos) {
        throw RuntimeError(ErrorNumber::FileNotFound, file);
    }
    void* const handle =
        ::dlopen(std::filesystem::absolute(folder / file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        throw RuntimeError(ErrorNumber::FileNotFound, ::dlerror());
    }
    void* const address = ::dlsym(handle, std::string(function).c_str());
    if (address == nullptr) {
        throw RuntimeError(ErrorNumber::EntryPointNotFound, std::string(function) + " in " + file);
    }
    return address;
}

}  // namespace tessmark
