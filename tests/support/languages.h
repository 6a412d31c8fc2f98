#pragma once

#include <QStringList>

namespace tessmark::test {

/// The words of `text` that are English: Latin words of two letters or more that are no name, no
/// code with a digit, no code of up to three capitals (X1, IR, GXP, EUR) and no command
/// identifier (GET_FULL_FIRMWARE). File names and paths are cut first, and a protocol trace
/// (" CMD> SETUP REQUEST") keeps its format.
QStringList english_words(QString text);

/// Whether the text holds no letter of a script other than the Latin one.
bool is_latin_throughout(const QString& text);

}  // namespace tessmark::test
