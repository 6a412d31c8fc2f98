#pragma once

#include <ostream>

#include <QString>

/// Lets a failed expectation show the text.
inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}
