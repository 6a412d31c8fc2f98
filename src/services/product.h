#pragma once

#include <QString>

namespace tessmark {

inline const QString kProductName = QStringLiteral("Tessmark");
inline const QString kCompanyName = QStringLiteral("Parvane Ltd");
/// Marks a special build in the caption and the About box. Empty for a release.
inline const QString kProductComments;

/// Major, minor and revision, joined by points.
QString product_version();

}  // namespace tessmark
