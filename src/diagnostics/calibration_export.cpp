#include "diagnostics/calibration_export.h"

#include "base/runtime_error.h"
#include "services/error_trap.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark::diagnostics {

namespace {

/// A translated sensor name may hold a comma; such a cell is quoted so that it stays one field.
QString cell_of(QString text) {
    if (!text.contains(',') && !text.contains('"') && !text.contains('\r') &&
        !text.contains('\n')) {
        return text;
    }
    return '"' + text.replace('"', "\"\"") + '"';
}

}  // namespace

void export_calibration(Prompts& prompts, const Table& table) {
    // Made first, since events run while the user chooses, and the table may change.
    QString lines;
    for (const QStringList& row : table) {
        for (const QString& cell : row) {
            lines += cell_of(cell) + ',';
        }
        lines += "\r\n";
    }
    const auto path = prompts.choose_file_to_save(
        {.title = GetString(Text::SaveCalibrationAsCsv),
         .filter = GetString(Text::ExportDataAsCsv).remove('&') + " (*.csv)",
         .default_suffix = "csv"});
    if (!path) {
        return;
    }
    try {
        write_file_atomically(*path, bytes_of(lines.toLocal8Bit().toStdString()));
    } catch (const RuntimeError& error) {
        prompts.fail(GetString(Text::CalibrationNotExported) + '\n' + shown_error(error));
    }
}

}  // namespace tessmark::diagnostics
