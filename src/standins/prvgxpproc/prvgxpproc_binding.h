#pragma once

#include "platform/shared_library.h"
#include "standins/prvgxpproc/prvgxpproc.h"

namespace tessmark {

/// PRVGXPProc's exports, each bound by name at its first call.
struct PrvGxpProcBinding {
    static constexpr std::string_view kLibrary = "PRVGXPProc";

    TESSMARK_BIND(kLibrary, CloseGXPComPort);
    TESSMARK_BIND(kLibrary, CloseGXPComPort2);
    TESSMARK_BIND(kLibrary, CloseGXPComPortUSB);
    TESSMARK_BIND(kLibrary, CreateGXPHostEncryptionKey);
    TESSMARK_BIND(kLibrary, GXPSendCommand);
    TESSMARK_BIND(kLibrary, InitiateGXPHostKeys);
    TESSMARK_BIND(kLibrary, OpenGXPComPort);
    TESSMARK_BIND(kLibrary, OpenGXPComPort2);
    TESSMARK_BIND(kLibrary, OpenGXPComPortUSB);
    TESSMARK_BIND(kLibrary, TestGXPSlaveKeys);
};

}  // namespace tessmark
