#pragma once

#include <QString>

namespace tessmark {

/// The log that the debug switch turns on. Keys never go into it.
class DebugLog {
public:
    explicit DebugLog(QString folder) : folder_(std::move(folder)) {}

    /// Appends one stamped line while the log is on. Throws RuntimeError when it cannot.
    void WriteDebugLog(const QString& text) const;

    bool DebugLogEnabled = false;

private:
    QString folder_;
};

/// Appends a line stamped with the time of day, as the tool windows log. Throws RuntimeError.
void append_timed_line(const QString& path, const QString& text);

namespace Global {

/// Now, as dd/mm/yyyy hh:mm:ss.mmm.
QString GetDateTimeStamp();
/// Now, as hh:mm:ss.mmm.
QString GetIsoTimestamp();

}  // namespace Global
}  // namespace tessmark
