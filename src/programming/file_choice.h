#pragma once

#include <memory>
#include <optional>

#include "gxphost/session.h"
#include "langlib/text.h"
#include "programming/file_directory.h"
#include "services/files.h"

namespace tessmark::programming {

/// What an open command asks for.
enum class FileKind { Firmware, Currency, ZTDataset };

/// A file on its way to a programming window.
struct OpenedFile {
    FileDirectory directory;
    /// Holds the file when it was unpacked from a package, and deletes it with its last owner.
    std::shared_ptr<PrivateFolder> ExtractedTempFile;
};

/// Asks for a file of that kind, starting at the last one, and remembers the answer.
std::optional<QString> ask_for_file(Session& session, FileKind kind);

/// Asks where a dataset is to be saved, offering its own name beside the last currency file.
std::optional<QString> ask_where_to_save(const Environment& environment, Text title,
                                         const DownloadDS& dataset);

/// Reads the file, or of an FG5 package the part for the attached validator. Empty after a
/// refusal, which is reported. The running handler must hold the port lease.
std::optional<OpenedFile> open_download_file(Session& session, QString path, FileKind kind);

}  // namespace tessmark::programming
