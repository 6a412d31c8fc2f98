#include "notecheck/ui/note_check_window.h"

#include <QCheckBox>
#include <QPushButton>

#include "notecheck/ui/channel_button.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark {
namespace {

constexpr QPoint kPosition(40, 40);
constexpr Milliseconds kCommandDisplayInterval(50);

}  // namespace

frmCheckNotes::frmCheckNotes(Session& session, Workspace& workspace)
    : WorkWindow(session, workspace, "frmCheckNotes"),
      session_(session),
      check_(session),
      form_(*this) {
    set_preferred_position(kPosition);
    notecheck::CheckState& state = check_.state;
    state.changed = [this] { form_.show(check_.state); };
    state.flash = [this](notecheck::Side side) { form_.flash(side); };
    state.abandoned = [this] { return closing(); };
    // Later, since a box must not hold up the poll that wanted to log.
    state.log.failed = [this] {
        QTimer::singleShot(0, this, [this] {
            handle("WriteLog", PortUse::None, [this] { report_log_failure(); });
        });
    };

    connect_operations();
    on_click(form_.bttnclose, [this] { unload(); });
    on_click(form_.chkLog, [this] { switch_log(); });
    on_click(form_.cmdlog, [this] { choose_log_file(); });
    on(&tmrDispLog, &QTimer::timeout, "tmrDispLog_Timer", PortUse::None,
       [this] { check_.show_pending_command(); });
}

void frmCheckNotes::connect_operations() {
    const auto queue_on_click = [this](QAbstractButton* button, const std::function<void()>& run) {
        on_click(button, [this, button, run] { queue({button->objectName() + "_Click", run}); });
    };
    queue_on_click(form_.bttnStart, [this] { start_up(); });
    queue_on_click(form_.bttnStop, [this] { check_.stop(); });
    queue_on_click(form_.bttnAccept, [this] { check_.accept(); });
    queue_on_click(form_.bttnReject, [this] { check_.reject(); });
    for (int number = 1; number <= notecheck::kChannelCount; ++number) {
        queue_on_click(form_.bttnInhibit.at(number - 1),
                       [this, number] { check_.toggle_channel(number); });
    }
    on_click(form_.chkHoldEscrow, [this] {
        check_.state.hold_escrow = form_.chkHoldEscrow->isChecked();
        if (!check_.state.hold_escrow && check_.uses_port()) {
            queue({"chkHoldEscrow_Click", [this] { check_.end_escrow_mode(); }});
        }
    });
    pollTimer.setSingleShot(true);
    on(&pollTimer, &QTimer::timeout, "pollTimer_Timer", PortUse::None, [this] {
        queue({"pollTimer_Timer", [this] {
                   // What ran in the meantime may have ended the polling.
                   if (check_.next_tick()) {
                       check_.tick();
                   }
               }});
    });
}

void frmCheckNotes::Form_Load() {
    form_.SetLanguageCheck();
    workspace().set_command_enabled(MenuCommand::CheckNotes, false);
    check_.state.log.LogFilePath =
        session_.settings().text(setting::kGxpLogFile, session_.default_log_file("ccTalk.log"));
    form_.show(check_.state);
    form_.bttnStart->setFocus();
}

void frmCheckNotes::Form_Unload() {
    pollTimer.stop();
    tmrDispLog.stop();
    workspace().set_command_enabled(MenuCommand::CheckNotes, true);
    session_.settings().set_text(setting::kGxpLogFile, check_.state.log.LogFilePath);
    check_.stop();
    lease_.reset();
    workspace().enable_all_options();
}

void frmCheckNotes::queue(Operation operation) {
    const bool all_done = turns_.run([this, operation = std::move(operation)] {
        if (!closing()) {
            run(operation);
        }
    });
    if (all_done) {
        schedule_tick();
    }
}

void frmCheckNotes::run(const Operation& operation) {
    handle(operation.procedure, lease_ ? PortUse::None : PortUse::RefuseWhenBusy, [&] {
        lease_ = session_.port_gate().current();
        operation.run();
    });
    if (!check_.uses_port()) {
        tmrDispLog.stop();
        lease_.reset();
    }
    form_.show(check_.state);
}

void frmCheckNotes::schedule_tick() {
    const auto due = check_.next_tick();
    if (!due) {
        pollTimer.stop();
    } else if (!pollTimer.isActive()) {
        pollTimer.start(*due);
    }
}

void frmCheckNotes::start_up() {
    if (!check_.has_valid_port()) {
        prompts().warn(GetString(Text::NoValidSerialPort));
        unload();
        return;
    }
    pollTimer.stop();
    tmrDispLog.start(kCommandDisplayInterval);
    check_.start();
}

void frmCheckNotes::switch_log() {
    notecheck::CheckLog& log = check_.state.log;
    const bool wanted = form_.chkLog->isChecked();
    if (wanted && !Global::FolderOfPathExists(log.LogFilePath)) {
        prompts().tell(GetString(Text::PleaseSetLogFileLocation));
    }
    log.LogEnabled = wanted && log.begin();
    form_.show(check_.state);
    if (wanted && !log.LogEnabled) {
        report_log_failure();
        choose_log_file();
    }
}

void frmCheckNotes::choose_log_file() {
    notecheck::CheckLog& log = check_.state.log;
    const auto path = prompts().choose_file_to_save({.title = GetString(Text::SetGxpLogFile),
                                                     .filter = "*.log",
                                                     .start = Global::FolderOfPath(log.LogFilePath),
                                                     .default_suffix = "log"});
    if (!path) {
        return;
    }
    log.LogFilePath = *path;
    log.LogEnabled = log.begin();
    form_.chkLog->setChecked(log.LogEnabled);
    form_.show(check_.state);
    if (!log.LogEnabled) {
        report_log_failure();
    }
}

void frmCheckNotes::report_log_failure() {
    form_.chkLog->setChecked(false);
    form_.show(check_.state);
    const notecheck::CheckLog& log = check_.state.log;
    prompts().warn(GetString(Text::InvalidLogFileLocation) + ": " + log.LogFilePath +
                   (log.failure.isEmpty() ? QString() : '\n' + log.failure));
}

}  // namespace tessmark
