#pragma once

#include <QString>

namespace tessmark::diagnostics {

/// What was not measured has neither passed nor failed.
enum class Verdict { NotTested, Pass, Fail };

constexpr Verdict verdict_of(bool passed) {
    return passed ? Verdict::Pass : Verdict::Fail;
}

struct ResultRow {
    QString text;
    Verdict verdict = Verdict::NotTested;
};

}  // namespace tessmark::diagnostics
