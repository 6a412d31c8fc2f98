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

private:
    std::string folder_;
    bool mounted_ = false;
};

}  // namespace tessmark::test
