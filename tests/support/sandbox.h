#pragma once

#include "services/environment.h"
#include "services/files.h"

namespace tessmark::test {

/// One test's own folders. Its program folder links to every file of the built one, so a test may
/// add files to it or take some away.
class Sandbox {
public:
    Sandbox();

    const Places& places() const { return places_; }
    QString program_file(const QString& name) const { return places_.program + '/' + name; }
    /// A path for a file of the user's.
    QString file(const QString& name) const { return places_.documents + '/' + name; }
    /// Writes such a file and returns its path.
    QString write(const QString& name, ByteView bytes) const;

private:
    PrivateFolder root_;
    Places places_;
};

QString read_text(const QString& path);

}  // namespace tessmark::test
