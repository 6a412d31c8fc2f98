#pragma once

#include <cstddef>
#include <cstdint>

/// What each language library exports. Its one class is registered as
/// "tessmark_<code>.clsResources".
extern "C" {

enum class ComponentResult : std::int32_t {
    Ok = 0,
    StillInUse = 1,
    ClassNotAvailable = -1,
    ResourceNotFound = -2,
    RegistrationFailed = -3,
};

struct clsResources {
    /// Gives the text exactly as stored, in UTF-16 and not terminated. It stays valid while the
    /// library is loaded.
    ComponentResult (*GetResourceString)(const std::int32_t* ResourceIndex, const char16_t** text,
                                         std::size_t* length);

    /// Ends the object's life.
    void (*Release)(const clsResources* object);
};

struct ClassFactory {
    const clsResources* (*CreateInstance)();
};

#pragma GCC visibility push(default)

ComponentResult DllGetClassObject(const char* registered_name, const ClassFactory** factory);

/// StillInUse while any object has not been released.
ComponentResult DllCanUnloadNow();

/// Makes `classes/<registered name>` in the user's state folder a link to the library, for callers
/// that do not know the program folder. The program itself needs no registration.
ComponentResult DllRegisterServer();
ComponentResult DllUnregisterServer();

/// An entry of the version data, such as "FileVersion" or "ProductName"; null for an unknown one.
const char* GetVersionEntry(const char* name);

#pragma GCC visibility pop
}
