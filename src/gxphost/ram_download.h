#pragma once

#include <QString>
#include <QStringList>

#include "gxphost/session.h"

/// Some older validators have no room for their diagnostics, and run them from a RAM program that
/// comes with their firmware file. The running handler must hold the port lease.
namespace tessmark::RamDownload {

enum class Support {
    Resident = 0,  ///< The validator needs no RAM program.
    Needed = 1,    ///< It needs one, or it could not be asked, which has been reported.
    Unknown = 2,
};

Support CheckRamDownloadSupport(Session& session);

/// Looks among the files in `RamFirmwareFolder` that match `patterns`, such as "*.ZR3" in either
/// case, for the firmware that the validator runs. True once its RAM program has been downloaded.
/// Every refusal is reported, except that of firmware too old to take one.
///
/// Where a firmware file keeps its RAM record is not known, so a file that matches is refused too.
bool PrepareRamDownload(Session& session, const QString& RamFirmwareFolder,
                        const QStringList& patterns);

}  // namespace tessmark::RamDownload
