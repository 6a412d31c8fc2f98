#include "cctalk/tool/log_choice.h"

#include "services/error_trap.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark::ccTalk {
namespace {

const QString kLogName = QStringLiteral("ccTalk.log");

}  // namespace

void LogChoice::load() {
    const Settings& settings = environment_.settings();
    path_ = settings.text(setting::kCctLogFile, environment_.default_log_file(kLogName));
    // The switch is stored in the language of its day, which may since have changed.
    wanted_ = Global::GetStringInEveryLanguage(environment_.program_folder(), Text::LogEnable)
                  .contains(settings.text(setting::kCctLogEnable));
    active_ = wanted_ && DirExists(path_);
    loaded_ = true;
}

void LogChoice::save() {
    if (loaded_) {
        environment_.settings().set_text(setting::kCctLogEnable, status());
        environment_.settings().set_text(setting::kCctLogFile, path_);
    }
}

QString LogChoice::status() const {
    return GetString(active_ ? Text::LogEnable : Text::LogDisable);
}

void LogChoice::set_wanted(bool wanted) {
    wanted_ = wanted;
    active_ = false;
    if (!wanted) {
        return;
    }
    if (!DirExists(path_)) {
        if (const auto folder = environment_.prompts().choose_folder(path_)) {
            path_ = *folder + '/' + kLogName;
            active_ = true;
        }
    } else if (start_file()) {
        active_ = true;
    } else {
        choose_file();
    }
}

void LogChoice::choose_file() {
    const auto file = environment_.prompts().choose_file_to_save(
        {GetString(Text::SetGxpLogFileTitle), GetString(Text::FilesOfAnyKind) + " (*)",
         Global::FolderOfPath(path_)});
    if (file) {
        path_ = *file;
        wanted_ = active_ = !DirExists(path_) || start_file();
    }
}

bool LogChoice::start_file() {
    try {
        append_line(path_, " ");
        return true;
    } catch (const RuntimeError& error) {
        active_ = false;
        environment_.prompts().tell(GetString(Text::InvalidLogFileLocation) + ": " + path_ + '\n' +
                                    shown_error(error));
        return false;
    }
}

void LogChoice::apply_to(cctDevice& device) const {
    device.LogFileActive = active_;
    device.LogFilePath = path_;
}

void WriteToLog(const cctDevice& device, const QString& logstr) {
    if (device.LogFileActive && DirExists(device.LogFilePath)) {
        append_line(device.LogFilePath, Global::GetIsoTimestamp() + ": " + logstr);
        append_line(device.LogFilePath, {});
    }
}

QString GetPathName(const QString& flname) {
    return flname.left(flname.lastIndexOf('/') + 1);
}

QString GetFileName(const QString& flname) {
    return flname.mid(GetPathName(flname).size()).section('.', 0, 0);
}

bool DirExists(const QString& DirName) {
    return Global::FolderOfPathExists(DirName);
}

}  // namespace tessmark::ccTalk
