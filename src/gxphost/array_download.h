#pragma once

#include <functional>

#include <QString>

#include "gxphost/session.h"

/// Downloads that run to their end inside the call, to the selected port and the current address.
/// They give kArrayDownloadComplete, a failure from 1 to 12, or 0 when the download did not start
/// or failed without a name. The port is closed afterwards.
namespace tessmark {

inline constexpr int kArrayDownloadComplete = 240;

/// Where a download shows its progress. Either may be empty.
struct DownloadDisplay {
    std::function<void(int value, int maximum)> bar;
    std::function<void(const QString& caption)> label;
};

int download_array(Session& session, Bytes& image, const DownloadDisplay& display = {});
/// Asks for `baud` where the device takes the rate from the header, and tries once more at 38400
/// when that fails.
int download_array_fast(Session& session, Bytes& image, int baud,
                        const DownloadDisplay& display = {});
int gxp_download_file_fast(Session& session, const QString& path, int baud,
                           const DownloadDisplay& display = {});
/// Follows a download of `count` blocks that has been started.
int wait_download(Session& session, int count, const DownloadDisplay& display = {});

/// Whether the path names a file, and not a folder.
bool file_exists(const QString& path);

}  // namespace tessmark
