/*
 * Runs the main window: it keeps the work windows in frames, enables commands, shows progress and
 * status, and carries out the exit. An exit may take several attempts. closeEvent() only schedules
 * try_to_exit(), which unloads the windows one by one; if a handler is running or a window stays
 * open, exit_pending_ remembers the request, and resume_exit() tries again when a handler ends or
 * a window is destroyed. Only when all windows are gone does unloaded_ let the close through.
 */
#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QTimer>

#include "base/scope_exit.h"

namespace tessmark {
namespace {

// Gives null both for a missing frame and for content that is no work window.
WorkWindow* content_of(const QMdiSubWindow* frame) {
    return frame == nullptr ? nullptr : dynamic_cast<WorkWindow*>(frame->widget());
}

}  // namespace

MDIFrm1::MDIFrm1(Session& session)
    : session_(session), form_(*this), handlers_(session, "MDIFrm1", [this] { resume_exit(); }) {
    setObjectName("MDIFrm1");
    QApplication::setWindowIcon(QIcon(":/icons/tessmark.svg"));
    connect_commands();
    // The session outlives this window, so the destructor must replace this function with an empty
    // one.
    session_.clear_progress = [this] { SetProgress(0); };
    // Queued, because an activation step may talk to the device, and the click that caused it
    // must reach its control first.
    connect(form_.client_area, &QMdiArea::subWindowActivated, this, &MDIFrm1::deliver_activation,
            Qt::QueuedConnection);
}

MDIFrm1::~MDIFrm1() {
    // The work windows refer to this one, so they go while it is still whole. That includes the
    // closed ones that wait to be deleted, which the client area no longer lists.
    exit_pending_ = false;
    // Each destroyed window still calls resume_exit(), which does nothing now that exit_pending_
    // is false.
    qDeleteAll(form_.client_area->findChildren<QMdiSubWindow*>());
    session_.clear_progress = [] {};
}

void MDIFrm1::add_window(WorkWindow* window) {
    QMdiSubWindow* frame = form_.client_area->addSubWindow(window);
    frame->setWindowIcon(windowIcon());
    frame->hide();
    // Recorded here so that the frame's first activation signal is not taken for a change of
    // window and passed on.
    active_window_ = window;
    connect(window, &QObject::destroyed, form_.client_area, [this] { resume_exit(); });
}

std::vector<WorkWindow*> MDIFrm1::open_windows() const {
    std::vector<WorkWindow*> windows;
    for (const QMdiSubWindow* frame : form_.client_area->subWindowList()) {
        // Unloaded windows can stay listed until they are deleted; skipping them keeps the exit
        // from unloading them twice.
        if (WorkWindow* window = content_of(frame); window != nullptr && !window->unloaded()) {
            windows.push_back(window);
        }
    }
    return windows;
}

void MDIFrm1::deliver_activation() {
    // The signal is queued, so the window active by now is asked for. Coming back to the same
    // window is no change and brings no activated() call.
    WorkWindow* window = content_of(form_.client_area->activeSubWindow());
    if (window != nullptr && window != active_window_ && !exit_pending_) {
        active_window_ = window;
        window->activated();
    }
}

void MDIFrm1::disable_mnu_options() {
    for (QAction* command : form_.work_commands()) {
        command->setEnabled(false);
    }
}

void MDIFrm1::enable_all_options() {
    // With both downloads open nothing is enabled. With one open, only the command for the other
    // kind comes back; with none, all work commands do. The flags must therefore be up to date
    // before this is called.
    if (firmware_download_open && currency_download_open) {
        return;
    }
    if (firmware_download_open || currency_download_open) {
        set_command_enabled(
            firmware_download_open ? MenuCommand::OpenCurrency : MenuCommand::OpenFirmware, true);
        return;
    }
    for (QAction* command : form_.work_commands()) {
        command->setEnabled(true);
    }
    form_.mnuSetCurOptions->setEnabled(true);
}

void MDIFrm1::set_command_enabled(MenuCommand command, bool enabled) {
    // The menu item and its toolbar button are changed as a pair so that they cannot disagree.
    const auto set = [enabled](QAction* item, QAction* button) {
        item->setEnabled(enabled);
        button->setEnabled(enabled);
    };
    switch (command) {
    case MenuCommand::OpenCurrency:
        return set(form_.mnuOpenDownload, form_.Currency);
    case MenuCommand::OpenFirmware:
        return set(form_.mnuOpenFirmware, form_.Firmware);
    case MenuCommand::CheckNotes:
        return set(form_.mnuCheckNotes, form_.Check);
    case MenuCommand::SetValidatorOptions:
        return set(form_.mnuSetCurOptions, form_.ValOptions);
    }
}

void MDIFrm1::show_progress(int maximum) {
    // A maximum of 0 makes Qt show a busy indicator without a percentage.
    form_.prg1->setRange(0, maximum);
    form_.prg1->setValue(0);
    form_.prg1_slot->setVisible(true);
}

void MDIFrm1::hide_progress() {
    form_.prg1->setValue(0);
    form_.prg1_slot->setVisible(false);
}

int MDIFrm1::progress() const {
    return form_.prg1->value();
}

void MDIFrm1::SetProgress(int progress) {
    // Values at or above the maximum are ignored: with a maximum of 100, 99 is shown and 100
    // leaves the bar where it was.
    if (progress < form_.prg1->maximum()) {
        form_.prg1->setValue(progress);
    }
}

void MDIFrm1::set_status(const QString& text) {
    form_.message_panel->setText(text);
}

void MDIFrm1::DisplaySettings() {
    form_.port_panel->setText("COM" + QString::number(session_.ComPort));
    form_.address_panel->setText(numbered(Text::GxpAddress, session_.commands().get_address()));
}

void MDIFrm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        QTimer::singleShot(0, this, [this] {
            // Tested when the timer fires, not when the event came, because a handler or an exit
            // may have begun in between.
            if (!handlers_.running() && !exit_pending_ && !unloaded_) {
                handlers_.run("MDIForm_Activate", PortUse::None, [this] { MDIForm_Activate(); });
            }
        });
    }
}

void MDIFrm1::closeEvent(QCloseEvent* event) {
    // The first request is turned down and starts the exit. The close() at the end of
    // try_to_exit() comes through here again and is accepted.
    event->setAccepted(unloaded_);
    if (!unloaded_) {
        QTimer::singleShot(0, this, &MDIFrm1::try_to_exit);
    }
}

void MDIFrm1::try_to_exit() {
    // Set before the checks, so that an attempt stopped by a running handler is remembered and
    // taken up when the handler ends.
    exit_pending_ = true;
    // Closing a window lets events run, and an attempt among them would ask its question twice.
    if (unloaded_ || handlers_.running() || std::exchange(closing_windows_, true)) {
        return;
    }
    // The exchange is the last of the three tests, so the flag is set by this call only if it gets
    // here, where its reset is assured.
    const ScopeExit done([this] { closing_windows_ = false; });
    // The list is fetched again after each window, since unloading one may open or close others.
    for (auto windows = open_windows(); !windows.empty(); windows = open_windows()) {
        // Becomes null if unloading deletes the window, which then counts as closed.
        const QPointer<WorkWindow> window = windows.back();
        window->unload();
        if (window && !window->unloaded()) {
            // One that declines, now or later, cancels the exit; one that closes resumes it.
            return;
        }
    }
    // Must precede both calls below: the handler's end leads to resume_exit(), which would
    // otherwise schedule another attempt, and closeEvent() would refuse the close.
    unloaded_ = true;
    handlers_.run("MDIForm_Unload", PortUse::None, [this] { MDIForm_Unload(); });
    close();
}

void MDIFrm1::resume_exit() {
    if (exit_pending_ && !unloaded_) {
        // The timer lets the handler or destructor that called finish first. The flag is tested
        // again because the exit may have been cancelled by then.
        QTimer::singleShot(0, this, [this] {
            if (exit_pending_) {
                try_to_exit();
            }
        });
    }
}

}  // namespace tessmark
