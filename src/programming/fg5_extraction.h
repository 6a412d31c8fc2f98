#pragma once

#include "formats/fg5_package.h"
#include "gxphost/session.h"

namespace tessmark::ExtractFG5 {

enum class Extraction {
    Done,
    Abandoned,      ///< The user has been told why, or has cancelled.
    NotForZR60,     ///< The validator or the package is of another model. Nothing has been said.
    SoftwareError,  ///< The validator reports one, which the user has been told.
    KeyDemanded,    ///< It answers only over the encrypted link. Nothing has been said.
};

/// Writes the part of the package at `path` that suits the attached validator into `folder`. Only
/// when that is done do `path` and `kind` change, to those of the part. The running handler must
/// hold the port lease. Throws RuntimeError for a package that cannot be read.
Extraction ExtractForDevice(Session& session, QString& path, PartKind& kind,
                            const PrivateFolder& folder);

/// The same for a validator that has a software error or demands a key. The user names the
/// variant of one that cannot describe itself.
Extraction extract_after_enquiry(Session& session, QString& path, PartKind& kind,
                                 const PrivateFolder& folder);

}  // namespace tessmark::ExtractFG5
