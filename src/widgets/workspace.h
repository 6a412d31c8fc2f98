#pragma once

#include <QString>

class QWidget;

namespace tessmark {

class WorkWindow;

/// The menu commands, each with its toolbar button, that a window may switch on or off itself.
enum class MenuCommand { OpenCurrency, OpenFirmware, CheckNotes, SetValidatorOptions };

/// The main window, as the work windows see it.
class Workspace {
public:
    virtual ~Workspace() = default;

    /// The parent of modal windows.
    virtual QWidget* frame() = 0;
    /// Takes ownership of `window` and puts it, still hidden, into the client area.
    virtual void add_window(WorkWindow* window) = 0;
    /// A window has declined to close, so an exit that was waiting for it is off.
    virtual void cancel_exit() = 0;

    /// Disables the work commands. Called when a work window opens.
    virtual void disable_mnu_options() = 0;
    /// Enables them again, as far as the open windows allow. Called when one closes.
    virtual void enable_all_options() = 0;
    virtual void set_command_enabled(MenuCommand command, bool enabled) = 0;

    /// Shows the shared progress bar, empty.
    virtual void show_progress(int maximum) = 0;
    virtual void hide_progress() = 0;
    virtual int progress() const = 0;
    /// Ignores a value at or above the maximum.
    virtual void SetProgress(int progress) = 0;

    /// Writes the first panel of the status bar.
    virtual void set_status(const QString& text) = 0;
    /// Shows the current port and address in the status bar.
    virtual void DisplaySettings() = 0;

    bool firmware_download_open = false;
    bool currency_download_open = false;
    bool download_in_progress = false;
    bool PacketDownloadRunning = false;
    bool debug_info = false;
};

}  // namespace tessmark
