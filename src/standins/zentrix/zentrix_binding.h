#pragma once

#include "platform/shared_library.h"
#include "standins/zentrix/zentrix.h"

namespace tessmark {

/// Zentrix's exports, each bound by name at its first call.
struct ZentrixBinding {
    static constexpr std::string_view kLibrary = "Zentrix";

    TESSMARK_BIND(kLibrary, calcCRC);
    TESSMARK_BIND(kLibrary, Decrypt);
    TESSMARK_BIND(kLibrary, Encrypt);
};

}  // namespace tessmark
