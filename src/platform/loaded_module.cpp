#include "platform/loaded_module.h"

#include <dlfcn.h>
#include <link.h>

namespace tessmark {

std::optional<std::string> loaded_module_path(const std::string& name) {
    void* const handle = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) {
        return std::nullopt;
    }
    link_map* module = nullptr;
    std::string path = ::dlinfo(handle, RTLD_DI_LINKMAP, &module) == 0 ? module->l_name : "";
    ::dlclose(handle);
    return path;
}

}  // namespace tessmark
