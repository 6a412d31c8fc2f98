#pragma once

#include "deslib/kryvol.h"
#include "platform/shared_library.h"

namespace tessmark {

/// Kryvol's exports, each bound by name at its first call.
struct KryvolBinding {
    static constexpr std::string_view kLibrary = "Kryvol";

    TESSMARK_BIND(kLibrary, desKeyGen);
    TESSMARK_BIND(kLibrary, desEnc);
};

}  // namespace tessmark
