#pragma once

#include <optional>

#include <QString>

#include "gxphost/session.h"

/// Starting a download and reading how it fares. Each starter addresses its one download to the
/// current address, and gives a block count, or a DownloadResultCode when nothing was started. The
/// port is closed when a start has failed or the download has ended. Windows use DownloadWatcher.
namespace tessmark {

/// Whether a starter's result or a progress word is a DownloadResultCode, success included.
constexpr bool is_final(std::int32_t word) {
    return word >= DOWNLOAD_COMPLETE;
}

struct DownloadProgress {
    int block = 0;  ///< 0 before the data blocks.
    int block_count = 0;
    /// Only a newer-layout file or array download goes through the phases.
    RamDownloadStatus ram{.phase = RAM_PHASE_IDLE};
};

/// The text that tells the user about a phase; empty for one that has none.
QString phase_text(std::int32_t phase);

namespace Declare {

std::int32_t DownloadFileToDevice(Session& session, const QString& path, int port);
/// A diagnostic program, or an option image with its program.
std::int32_t DownloadRamFileToDevice(Session& session, const QString& path, int port);
/// Refuses an image that is shorter than its header says. The image must stay until the final code.
std::int32_t DownloadArrayToDevice(Session& session, Bytes& image, int port);

}  // namespace Declare

namespace Global {

/// Whether the download started. `result` receives what the starter gave.
bool StartFileDownload(Session& session, std::int32_t& result, const QString& path, int port);

/// The name of a failure code; "UNKNOWN ERROR" for any other value.
QString DownloadResultName(std::int32_t code);

inline QString DownloadResultName2(std::int32_t code) {
    return DownloadResultName(code);
}

}  // namespace Global
}  // namespace tessmark
