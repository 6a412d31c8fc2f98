/*
 * Makes a test's folders under one private root and fills the program folder with links to the
 * built files.
 */
#include "support/sandbox.h"

#include <QDir>

#include "platform/shared_library.h"

namespace tessmark::test {

Sandbox::Sandbox()
    : places_{root_.file("program"), root_.file("configuration"), root_.file("documents"),
              root_.file("data")} {
    // The program folder must exist before the loop puts links into it; the configuration and data
    // folders are only named here.
    QDir().mkpath(places_.program);
    QDir().mkpath(places_.documents);
    const QDir built(QString::fromStdString(library_folder().string()));
    for (const QString& name : built.entryList(QDir::Files)) {
        QFile::link(built.filePath(name), program_file(name));
    }
}

QString Sandbox::write(const QString& name, ByteView bytes) const {
    write_file_atomically(file(name), bytes);
    return file(name);
}

QString read_text(const QString& path) {
    return Global::Utf8ToText(read_file(path));
}

}  // namespace tessmark::test
