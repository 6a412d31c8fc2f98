#pragma once

#include <vector>

#include <QStringList>

#include "services/prompts.h"

namespace tessmark::diagnostics {

/// Rows of cells as a list shows them. The first cell is the sensor's name.
using Table = std::vector<QStringList>;

/// Asks for a file and writes the table to it, a comma after every cell and CR LF after every row.
/// A cell holding a comma, a quote or a line break is put in quotes, its quotes doubled.
/// A failure is reported, and leaves an existing file as it was.
void export_calibration(Prompts& prompts, const Table& table);

}  // namespace tessmark::diagnostics
