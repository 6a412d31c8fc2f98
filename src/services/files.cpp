#include "services/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "base/runtime_error.h"

namespace tessmark {
namespace {

constexpr qint64 kLargestFile = qint64{256} << 20;

[[noreturn]] void throw_access_error(const QFileDevice& file) {
    throw RuntimeError(ErrorNumber::FileAccess,
                       (file.fileName() + ": " + file.errorString()).toStdString());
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
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        (readers == Readers::Anyone || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
        file.write(reinterpret_cast<const char*>(bytes.data()), bytes.length()) == bytes.length() &&
        file.commit();
    if (!written) {
        throw_access_error(file);
    }
}

void append_line(const QString& path, const QString& line) {
    const QByteArray bytes = line.toUtf8() + "\r\n";
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush()) {
        throw_access_error(file);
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
        throw RuntimeError(ErrorNumber::FileAccess, folder_.errorString().toStdString());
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
