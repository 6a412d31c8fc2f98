#pragma once

#include <optional>

#include <QString>
#include <QTemporaryDir>

#include "base/bytes.h"

namespace tessmark {

/// Reads a regular file whole. Throws RuntimeError, also for one far larger than any of ours.
Bytes read_file(const QString& path);

enum class Readers { Anyone, OwnerOnly };

/// Replaces the file in one step, or leaves it as it was and throws RuntimeError, which names the
/// file and the system's reason.
void write_file_atomically(const QString& path, ByteView bytes, Readers readers = Readers::Anyone);

/// What keeps the file from being replaced now, as the system puts it; empty when nothing does.
/// For a writer that learns only that it failed. Leaves the file as it is.
std::optional<QString> why_file_cannot_be_replaced(const QString& path);

/// The system's reason for a failed file operation, as Qt words it, in the user's language where it
/// is a common one that the user can act on; any other as it stands.
QString shown_reason(const QString& system_reason);

/// Appends one line to a log, which is closed again before the call returns. Throws RuntimeError.
void append_line(const QString& path, const QString& line);

/// Makes outside text usable as one file name: no separators, control characters or leading points.
QString safe_file_name(const QString& text);

/// The file of that name in `folder`, whatever its case on disk. The plain path when there is none.
QString find_file(const QString& folder, const QString& name);

/// A temporary folder that only this user can enter. It goes, with its files, when the object does.
class PrivateFolder {
public:
    /// Throws RuntimeError when the folder cannot be made.
    PrivateFolder();

    QString path() const { return folder_.path(); }
    /// The path that a file of that name has in this folder.
    QString file(const QString& name) const { return folder_.filePath(safe_file_name(name)); }

private:
    QTemporaryDir folder_;
};

namespace Global {

bool FileExists(const QString& path);
/// Whether the part of `path` before its last separator is an existing folder.
bool FolderOfPathExists(const QString& path);
/// The part of `path` before its last separator; empty when it has none.
QString FolderOfPath(const QString& path, QChar separator = '/');
void DeleteFileIfExists(const QString& path);

enum class SpecialFolder { Personal, ApplicationData, Configuration };

/// Without a trailing separator; empty when the system cannot give it.
QString GetSpecialFolder(SpecialFolder folder);
QString GetMyDocumentsFolder();
/// With a trailing separator.
QString GetTempFolder();
QString GetTempFolderSlash();

QString Utf8ToText(ByteView bytes);
/// Writes the UTF-8 file `source` to `target` as Latin-1, followed by a line end.
void ConvertUtf8File(const QString& source, const QString& target);

}  // namespace Global
}  // namespace tessmark
