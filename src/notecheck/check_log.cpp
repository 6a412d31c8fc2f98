#include "notecheck/check_log.h"

#include "base/runtime_error.h"
#include "services/error_trap.h"
#include "services/files.h"
#include "services/logs.h"

namespace tessmark::notecheck {

void CheckLog::write(const QString& text) try {
    if (LogEnabled && Global::FolderOfPathExists(LogFilePath)) {
        append_timed_line(LogFilePath, text);
    }
} catch (const RuntimeError& error) {
    failure = shown_error(error);
    LogEnabled = false;
    failed();
}

void CheckLog::write_if_present(const QString& text) {
    if (Global::FileExists(LogFilePath)) {
        write(text);
    }
}

bool CheckLog::begin() try {
    if (Global::FolderOfPathExists(LogFilePath)) {
        append_line(LogFilePath, " ");
    }
    failure.clear();
    return true;
} catch (const RuntimeError& error) {
    failure = shown_error(error);
    return false;
}

}  // namespace tessmark::notecheck
