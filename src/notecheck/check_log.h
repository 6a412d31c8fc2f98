#pragma once

#include <functional>

#include <QString>

namespace tessmark::notecheck {

/// The log of commands and replies. It is opened and closed again for every line.
struct CheckLog {
    /// Writes nothing while the log is off or its folder is missing.
    void write(const QString& text);
    /// The same for the lines of every poll, which do not bring back a file that was deleted.
    void write_if_present(const QString& text);
    /// Sets this run apart from the last. False when the file cannot be opened.
    bool begin();

    QString LogFilePath;
    bool LogEnabled = false;
    /// The file and the reason when the last line could not be written.
    QString failure;
    /// Called when a line could not be written, which has switched the log off.
    std::function<void()> failed = [] {};
};

}  // namespace tessmark::notecheck
