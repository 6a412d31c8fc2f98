#pragma once

#include <memory>
#include <optional>

#include <QMainWindow>
#include <QPointer>
#include <QTranslator>

#include "gxphost/session.h"
#include "platform/running_copies.h"
#include "services/texts.h"
#include "shell/command_line.h"
#include "shell/main_window_form.h"
#include "widgets/work_window.h"

namespace tessmark {

class HelpWindow;

namespace programming {
enum class FileKind;
struct OpenedFile;
}  // namespace programming

/// The main window: a frame for the work windows, and the commands that open them.
class MDIFrm1 : public QMainWindow, public Workspace {
public:
    explicit MDIFrm1(Session& session);
    ~MDIFrm1() override;

    /// Runs the start-up and shows the window, also after a start-up that failed. False when the
    /// user chose not to run a second copy. `arguments` do not include the program's name.
    bool start(const QStringList& arguments);

    QWidget* frame() override { return this; }
    void add_window(WorkWindow* window) override;
    void cancel_exit() override { exit_pending_ = false; }
    void disable_mnu_options() override;
    void enable_all_options() override;
    void set_command_enabled(MenuCommand command, bool enabled) override;
    void show_progress(int maximum) override;
    void hide_progress() override;
    int progress() const override;
    void SetProgress(int progress) override;
    void set_status(const QString& text) override;
    void DisplaySettings() override;

    bool kb7_driver_update_check_done = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Start-up and shutdown, in start_up.cpp.
    bool MDIForm_Load(const QStringList& arguments);
    void log_command_line(const QStringList& arguments);
    void create_language();
    void report_missing_file();
    void read_settings();
    bool confirm_second_copy();
    void check_adapter_driver();
    void MDIForm_Activate();
    void MDIForm_Unload();

    // The commands, in menu_commands.cpp.
    void connect_commands();
    void mnuAbout_Click();
    void mnuccTalk_Click();
    void mnuCheckNotes_Click();
    void mnuDiagnostics_Click();
    void mnuExit_Click();
    void mnuFilesInternet_Click();
    void mnuHelpContents_Click();
    void mnuHelpSearch_Click();
    void show_help();
    void mnuOptions_Click();
    void mnueGXPOptions_Click();

    // Opening files and the programming windows, in file_routing.cpp.
    void mnuOpenDownload_Click();
    void mnuOpenFirmware_Click();
    void mnuDownloadZTDataset_Click();
    void open_chosen_file(programming::FileKind kind);
    /// Whether the currency window has opened.
    bool open_currency(programming::OpenedFile file);
    void open_command_line_file();
    void mnuCurrencyUpload_Click();
    void mnuBulkDownload_Click();

    // The editors of options and datasets, in editor_commands.cpp.
    void mnuMagHead_Click();
    void mnuSetCurOptions_Click();
    void mnuModifyZTDataset_Click();
    void mnuZR800Bezel_Click();

    template <class Window>
    Window* find_window() const {
        for (WorkWindow* window : open_windows()) {
            if (auto* found = dynamic_cast<Window*>(window)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Opens a window, or brings it to the front when it is open already.
    template <class Window, class... Arguments>
    Window* show_window(Arguments&&... arguments) {
        if (auto* same = find_window<Window>()) {
            same->raise_in_workspace();
            return same;
        }
        return WorkWindow::open<Window>(session_, *this, std::forward<Arguments>(arguments)...);
    }

    /// The same for a window that disables the work commands until it closes.
    template <class Window, class... Arguments>
    Window* show_work_window(Arguments&&... arguments) {
        // One that is on its way out may have enabled them for the last time already.
        if (auto* same = find_window<Window>(); same != nullptr && same->closing()) {
            return same;
        }
        disable_mnu_options();
        try {
            return show_window<Window>(std::forward<Arguments>(arguments)...);
        } catch (...) {
            enable_all_options();
            throw;
        }
    }

    /// Closes a window, if it is open, to make way for another of its kind.
    template <class Window>
    void close_window() {
        if (auto* window = find_window<Window>()) {
            window->unload();
        }
    }

    std::vector<WorkWindow*> open_windows() const;
    void deliver_activation();
    void try_to_exit();
    void resume_exit();

    Session& session_;
    MainWindowForm form_;
    EventHandlers handlers_;
    CommandLine command_line_;
    std::unique_ptr<LanguageObject> language_;
    QTranslator standard_dialog_texts_;
    std::optional<RunningCopy> running_copy_;
    QString help_file_;
    QPointer<HelpWindow> help_window_;
    QPointer<WorkWindow> active_window_;
    bool settings_loaded_ = false;
    bool exit_pending_ = false;
    bool closing_windows_ = false;
    bool unloaded_ = false;
};

}  // namespace tessmark
