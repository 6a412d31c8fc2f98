/*
 * Mounts a tiny tmpfs and fills it, so that a test can make writes fail for want of room.
 */
#include "support/small_disk.h"

#include <QDir>
#include <QFile>

#include <sys/mount.h>

namespace tessmark::test {

SmallDisk::SmallDisk(const QString& folder) : folder_(folder.toStdString()) {
    QDir().mkpath(folder);
    // 16k holds four blocks of 4096 bytes, so filling it is quick.
    mounted_ = ::mount("tessmark-test", folder_.c_str(), "tmpfs", 0, "size=16k") == 0;
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH lets the unmount succeed even while a file there is still open.
    if (mounted_) {
        ::umount2(folder_.c_str(), MNT_DETACH);
    }
}

QString SmallDisk::fill_after_log(const QString& name) const {
    const QString path = QString::fromStdString(folder_) + '/' + name;
    QFile log(path);
    log.open(QIODevice::WriteOnly);
    log.write(QByteArray(4096, ' '));
    log.close();
    fill();
    return path;
}

void SmallDisk::fill() const {
    QFile filler(QString::fromStdString(folder_) + "/filler");
    // Without a buffer, a full disk shows in the result of `write` itself, which ends the loop.
    filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    const QByteArray page(4096, 'f');
    while (filler.write(page) > 0) {
    }
}

}  // namespace tessmark::test
