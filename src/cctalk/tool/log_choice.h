#pragma once

#include "cctalk/bus/device.h"

namespace tessmark::ccTalk {

/// Whether the traffic is logged, and where to.
class LogChoice {
public:
    explicit LogChoice(Environment& environment) : environment_(environment) {}

    /// Reads the settings. Logging stays off, though wanted, when the file's folder has gone.
    void load();
    /// Does nothing unless `load` has run.
    void save();

    /// The user's switch.
    bool wanted() const { return wanted_; }
    bool active() const { return active_; }
    const QString& path() const { return path_; }
    /// "LOG ENABLE" or "LOG DISABLE", which is also how the state is stored.
    QString status() const;

    /// Asks for another folder or file where the present one will not do.
    void set_wanted(bool wanted);
    void choose_file();
    /// Makes the record's commands follow the present choice.
    void apply_to(cctDevice& device) const;

private:
    /// Creates the file and marks the start in it. Tells the user when it cannot.
    bool start_file();

    Environment& environment_;
    QString path_;
    bool loaded_ = false;
    bool wanted_ = false;
    bool active_ = false;
};

/// Appends a stamped line and an empty one to the device's log, if it has one.
void WriteToLog(const cctDevice& device, const QString& logstr);

/// Up to and including the last separator; empty without one.
QString GetPathName(const QString& flname);
/// After the last separator, and before the first point.
QString GetFileName(const QString& flname);
/// Whether the folder of that file exists.
bool DirExists(const QString& DirName);

}  // namespace tessmark::ccTalk
