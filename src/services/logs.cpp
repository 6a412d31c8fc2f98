#include "services/logs.h"

#include <QDateTime>
#include <QDir>

#include "services/files.h"

namespace tessmark {
namespace {

const QString kAfterStamp = QStringLiteral(":   ");

}  // namespace

void DebugLog::WriteDebugLog(const QString& text) const {
    if (DebugLogEnabled) {
        QDir().mkpath(folder_);
        append_line(folder_ + "/debug.log", Global::GetDateTimeStamp() + kAfterStamp + text);
    }
}

void append_timed_line(const QString& path, const QString& text) {
    append_line(path, Global::GetIsoTimestamp() + kAfterStamp + text);
}

QString Global::GetDateTimeStamp() {
    return QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm:ss.zzz");
}

QString Global::GetIsoTimestamp() {
    return QTime::currentTime().toString("HH:mm:ss.zzz");
}

}  // namespace tessmark
