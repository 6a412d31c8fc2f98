#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "formats/download_file.h"
#include "programming/target.h"
#include "services/environment.h"

namespace tessmark::programming {

/// One thing that a file offers to program.
struct DirectoryEntry {
    /// Its checksum texts are filled. The entries for the interfaces of one member share it.
    std::shared_ptr<PRVDownloadFile> file;
    Target target;
    /// The interface's code. Entries with the same one serve different hardware alike.
    QString interface;
    QString description;
    /// Where the member begins in the file.
    std::int64_t offset = 0;
    /// Whether its stored and its calculated CRC agree.
    bool intact = false;

    /// The versions of its firmware and dataset, for the user.
    QString version() const;
};

/// The contents of a download file, a merged file or a group. It has at least one entry.
struct FileDirectory {
    QString path;
    std::vector<DirectoryEntry> entries;

    /// Whether there is no firmware in it.
    bool holds_only_datasets() const;
};

/// Tells the user that the file is of no use, and why.
void refuse_file(Prompts& prompts, const QString& path, const QString& reason);

}  // namespace tessmark::programming

namespace tessmark::Global {

/// Reads a file whole, so that what happens to it later does not matter. Empty when it cannot be
/// read or is truncated, protected or foreign, which the user is told. A wrong CRC is no reason.
std::optional<programming::FileDirectory> ReadMergedFileDirectory(const Environment& environment,
                                                                  const QString& path);

}  // namespace tessmark::Global
