#pragma once

#include <string>

#include <QString>

namespace tessmark::test {

/// A small disk, mounted on `folder` for the test. Needs the right to mount, as root has.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    /// Takes up what room is left.
    void fill() const;
    /// Writes a file of one whole page, `name` in the disk's folder, and fills the disk, so that a
    /// line appended to that file needs room that the disk has not. Returns the file's path.
    QString fill_after_log(const QString& name) const;

private:
    std::string folder_;
    bool mounted_ = false;
};

}  // namespace tessmark::test
