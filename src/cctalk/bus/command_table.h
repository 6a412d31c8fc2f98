#pragma once

#include <vector>

#include "cctalk/bus/command.h"

namespace tessmark::ccTalk {

using CommandTable = std::vector<cctCommand>;

/// Header, name, category, data length, reply length and a remark.
using CsvFields = std::array<QString, 6>;

/// Stores each field that a comma ends; the others keep their values. Throws OutOfRange for more
/// than six.
void SplitCsvLine(const QString& line, CsvFields& fields);

/// Appends one command for each line of the file. Throws RuntimeError.
void LoadCommandTable(CommandTable& table, const QString& path);

}  // namespace tessmark::ccTalk
