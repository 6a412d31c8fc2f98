#include "services/files.h"

#include <array>
#include <cerrno>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "base/runtime_error.h"
#include "platform/disk_sync.h"
#include "services/texts.h"

namespace tessmark {
namespace {

constexpr qint64 kLargestFile = qint64{256} << 20;

/// Why a file could not be read or written: as the system says it, for the standard error box,
/// and as the user is shown it, in the user's language where it is a reason that the user can act
/// on.
struct Cause {
    QString said;
    QString shown;
};

/// A system's reason that a user can act on: its words in the standard error box, which stays
/// English whatever language the system speaks, and the text that the user is shown.
struct KnownCause {
    int code;
    const char* english;
    Text shown;
};

/// Any other reason is shown, and said, as the system words it.
constexpr std::array kCauses{
    KnownCause{ENOSPC, "No space left on device", Text::DiskIsFull},
    KnownCause{EDQUOT, "Disk quota exceeded", Text::DiskQuotaUsedUp},
    KnownCause{EACCES, "Permission denied", Text::AccessDenied},
    KnownCause{EPERM, "Operation not permitted", Text::AccessDenied},
    KnownCause{EROFS, "Read-only file system", Text::DiskIsReadOnly},
    KnownCause{ENOENT, "No such file or directory", Text::NoSuchFileOrFolder},
    KnownCause{ENOTDIR, "Not a directory", Text::PartOfPathIsAFile},
    KnownCause{EISDIR, "Is a directory", Text::PathIsAFolder},
    KnownCause{EFBIG, "File too large", Text::FileTooLarge},
    KnownCause{EIO, "Input/output error", Text::DiskInputOutputError},
};

/// Without the system's error number, `said` is taken for Qt's wording of one.
Cause cause_of(const QString& said, std::optional<int> code = std::nullopt) {
    for (const KnownCause& known : kCauses) {
        if (code ? *code == known.code : said == qt_error_string(known.code)) {
            return {known.english, GetString(known.shown)};
        }
    }
    return {said, said};
}

Cause cause_of(std::error_code error) {
    const QString said = QString::fromLocal8Bit(error.message().c_str());
    const bool from_system =
        error.category() == std::system_category() || error.category() == std::generic_category();
    return cause_of(said, from_system ? std::optional(error.value()) : std::nullopt);
}

/// After a failed write: Qt reports a full disk as a shortage of resources.
Cause cause_of_write(const QFileDevice& file) {
    return file.error() == QFileDevice::ResourceError ? cause_of({}, ENOSPC)
                                                      : cause_of(file.errorString());
}

[[noreturn]] void throw_access_error(const QString& path, const Cause& cause) {
    throw RuntimeError(ErrorNumber::FileAccess, (path + ": " + cause.said).toStdString(),
                       (path + ": " + cause.shown).toStdString());
}

[[noreturn]] void throw_access_error(const QFileDevice& file) {
    throw_access_error(file.fileName(), cause_of(file.errorString()));
}

/// Opens a file that replaces `path` when it is committed. Unbuffered, so that each write reaches
/// the system at once and a full disk fails that write: a buffered save file passes the bytes of
/// a small file on only while it commits, and then renames the empty file over the old one.
std::optional<Cause> open_replacement(QSaveFile& file, Readers readers) {
    const bool opened =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        (readers == Readers::Anyone || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    return opened ? std::nullopt : std::optional(cause_of(file.errorString()));
}

/// Empty once every byte has been written. A write that stops short has set no error; the next
/// one meets the cause and reports it.
std::optional<Cause> write_all(QFileDevice& file, const char* data, qint64 length) {
    while (length > 0) {
        const qint64 written = file.write(data, length);
        if (written <= 0) {
            return cause_of_write(file);
        }
        data += written;
        length -= written;
    }
    return std::nullopt;
}

/// Empty once every byte is on the disk.
std::optional<Cause> write_through(QSaveFile& file, ByteView bytes) {
    if (auto failure =
            write_all(file, reinterpret_cast<const char*>(bytes.data()), bytes.length())) {
        return failure;
    }
    const std::error_code synced = sync_to_disk(file.handle());
    return synced ? std::optional(cause_of(synced)) : std::nullopt;
}

}  // namespace

Bytes read_file(const QString& path) {
    if (!Global::FileExists(path)) {
        throw RuntimeError(ErrorNumber::FileNotFound, path.toStdString());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw_access_error(file);
    }
    const qint64 size = file.size();
    if (size > kLargestFile) {
        throw RuntimeError(ErrorNumber::OutOfMemory, path.toStdString());
    }
    Bytes bytes(size);
    if (size > 0 && file.read(reinterpret_cast<char*>(bytes.data()), size) != size) {
        throw_access_error(file);
    }
    return bytes;
}

void write_file_atomically(const QString& path, ByteView bytes, Readers readers) {
    QSaveFile file(path);
    if (const auto failure = open_replacement(file, readers)) {
        throw_access_error(path, *failure);
    }
    if (const auto failure = write_through(file, bytes)) {
        throw_access_error(path, *failure);
    }
    if (!file.commit()) {
        throw_access_error(path, cause_of(file.errorString()));
    }
}

std::optional<QString> why_file_cannot_be_replaced(const QString& path) {
    // The old file's bytes need as much room as a replacement of about its size; a save file that
    // is not committed leaves the old one as it is.
    QSaveFile file(path);
    if (const auto failure = open_replacement(file, Readers::Anyone)) {
        return failure->shown;
    }
    Bytes bytes(1);
    try {
        bytes = Global::FileExists(path) ? read_file(path) : bytes;
    } catch (const RuntimeError&) {
        // A byte still finds out whether there is room for any.
    }
    bytes.resize(std::max<std::size_t>(bytes.size(), 1));
    const auto failure = write_through(file, bytes);
    file.cancelWriting();
    return failure ? std::optional(failure->shown) : std::nullopt;
}

QString shown_reason(const QString& system_reason) {
    return cause_of(system_reason).shown;
}

void append_line(const QString& path, const QString& line) {
    const QByteArray bytes = line.toUtf8() + "\r\n";
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered)) {
        throw_access_error(file);
    }
    if (const auto failure = write_all(file, bytes.constData(), bytes.size())) {
        throw_access_error(path, *failure);
    }
}

QString safe_file_name(const QString& text) {
    QString name;
    for (const QChar character : text) {
        const bool leading_point = name.isEmpty() && character == '.';
        if (character.isPrint() && !QStringLiteral("/\\:").contains(character) && !leading_point) {
            name += character;
        }
    }
    return name;
}

QString find_file(const QString& folder, const QString& name) {
    const QDir directory(folder);
    if (!directory.exists(name)) {
        for (const QString& entry : directory.entryList(QDir::Files)) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                return directory.filePath(entry);
            }
        }
    }
    return directory.filePath(name);
}

PrivateFolder::PrivateFolder() : folder_(Global::GetTempFolder() + "tessmark-XXXXXX") {
    if (!folder_.isValid()) {
        const Cause cause = cause_of(folder_.errorString());
        throw RuntimeError(ErrorNumber::FileAccess, cause.said.toStdString(),
                           cause.shown.toStdString());
    }
}

namespace Global {

bool FileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool FolderOfPathExists(const QString& path) {
    return path.contains('/') && QFileInfo(FolderOfPath(path) + '/').isDir();
}

QString FolderOfPath(const QString& path, QChar separator) {
    const auto position = path.lastIndexOf(separator);
    return position < 0 ? QString() : path.left(position);
}

void DeleteFileIfExists(const QString& path) {
    QFile file(path);
    if (FileExists(path) && !file.remove()) {
        throw_access_error(file);
    }
}

QString GetSpecialFolder(SpecialFolder folder) {
    switch (folder) {
    case SpecialFolder::Personal:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case SpecialFolder::ApplicationData:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case SpecialFolder::Configuration:
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
    return {};
}

QString GetMyDocumentsFolder() {
    return GetSpecialFolder(SpecialFolder::Personal);
}

QString GetTempFolder() {
    return QDir::tempPath() + '/';
}

QString GetTempFolderSlash() {
    return GetTempFolder() + '/';
}

QString Utf8ToText(ByteView bytes) {
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), bytes.length());
}

void ConvertUtf8File(const QString& source, const QString& target) {
    const std::string text = (Utf8ToText(read_file(source)) + "\r\n").toLatin1().toStdString();
    write_file_atomically(target, bytes_of(text));
}

}  // namespace Global
}  // namespace tessmark
