#pragma once

#include "linklib/corvalink.h"
#include "platform/shared_library.h"

namespace tessmark {

/// Corvalink's exports, each bound by name at its first call.
struct CorvalinkBinding {
    static constexpr std::string_view kLibrary = "Corvalink";

    TESSMARK_BIND(kLibrary, CheckVerify);
    TESSMARK_BIND(kLibrary, CloseComm);
    TESSMARK_BIND(kLibrary, Command);
    TESSMARK_BIND(kLibrary, DownloadArrayData);
    TESSMARK_BIND(kLibrary, DownloadFile);
    TESSMARK_BIND(kLibrary, DownloadRamFile);
    TESSMARK_BIND(kLibrary, FlipSeq);
    TESSMARK_BIND(kLibrary, GetBaud);
    TESSMARK_BIND(kLibrary, GetBulkData);
    TESSMARK_BIND(kLibrary, GetDownloadData);
    TESSMARK_BIND(kLibrary, GetDownloadGXPAddress);
    TESSMARK_BIND(kLibrary, GetGXPDLLVersion);
    TESSMARK_BIND(kLibrary, GetLastRxPacket);
    TESSMARK_BIND(kLibrary, GetLastTxPacket);
    TESSMARK_BIND(kLibrary, GetRamDownloadData);
    TESSMARK_BIND(kLibrary, GetRamDownloadStatus);
    TESSMARK_BIND(kLibrary, GXPCommand);
    TESSMARK_BIND(kLibrary, GXPKillWaitTime);
    TESSMARK_BIND(kLibrary, GXPLogFile);
    TESSMARK_BIND(kLibrary, OpenPort);
    TESSMARK_BIND(kLibrary, ProcessBarCodeData);
    TESSMARK_BIND(kLibrary, SendString);
    TESSMARK_BIND(kLibrary, SetBaud);
    TESSMARK_BIND(kLibrary, SetCloseMode);
    TESSMARK_BIND(kLibrary, SetDownloadGXPAddress);
    TESSMARK_BIND(kLibrary, SetDownloadOptionFlag);
    TESSMARK_BIND(kLibrary, SetDownSpeedFlag);
    TESSMARK_BIND(kLibrary, SetDTR);
    TESSMARK_BIND(kLibrary, SetFastBaud);
    TESSMARK_BIND(kLibrary, SetMessageMode);
    TESSMARK_BIND(kLibrary, SetRetryParameters);
    TESSMARK_BIND(kLibrary, SetVerifyMode);
};

}  // namespace tessmark
