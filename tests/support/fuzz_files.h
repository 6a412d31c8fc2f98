#pragma once

#include <QFile>

#include "base/runtime_error.h"
#include "services/files.h"
#include "services/prompts.h"

/// For fuzz targets and benchmarks, which run without a user, and whose input may be a file that
/// the program finds on disk.
namespace tessmark::test {

/// Sees no message, answers OK, types and picks nothing, and always takes the last candidate.
class Nobody : public Prompts {
public:
    Answer ask(const Message&) override { return Answer::Ok; }
    std::optional<QString> ask_text(const TextRequest&) override { return {}; }
    std::optional<QString> choose_file_to_open(const FileRequest&) override { return {}; }
    std::optional<QString> choose_file_to_save(const FileRequest&) override { return {}; }
    std::optional<QString> choose_folder(const QString&) override { return {}; }
    std::optional<int> choose_candidate(const QStringList& candidates) override {
        return static_cast<int>(candidates.size()) - 1;
    }
};

/// One private folder for the whole run of a target.
inline const PrivateFolder& fuzz_folder() {
    static const PrivateFolder folder;
    return folder;
}

/// Makes `bytes` the whole of the file of that name in the fuzz folder, and gives its path.
inline QString put_file(const QString& name, ByteView bytes) {
    const QString path = fuzz_folder().file(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), bytes.length()) != bytes.length()) {
        throw RuntimeError(ErrorNumber::FileAccess, path.toStdString());
    }
    return path;
}

}  // namespace tessmark::test
