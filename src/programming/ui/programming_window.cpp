#include "programming/ui/programming_window.h"

#include "base/scope_exit.h"
#include "services/texts.h"

namespace tessmark::programming {

using Mark = ProgressPanel::Mark;

ProgrammingWindow::ProgrammingWindow(Session& session, Workspace& workspace, const QString& name)
    : WorkWindow(session, workspace, name), session_(session), job_(session) {}

Outcome ProgrammingWindow::program(const std::vector<Order>& orders, ProgressPanel& panel) {
    programming_ = workspace().download_in_progress = true;
    const ScopeExit end([&] {
        programming_ = workspace().download_in_progress = false;
        workspace().PacketDownloadRunning = false;
    });
    panel.show_note(Mark::Warning, GetString(Text::DoNotUnplug));
    const auto on_sending = [&](std::size_t order, std::size_t entry) {
        workspace().PacketDownloadRunning =
            orders[order].directory.entries[entry].target.family == Family::Older;
        sending(order, entry);
    };
    try {
        Outcome outcome = job_.program(
            orders, {.progress = [&](const auto& progress) { panel.show_progress(progress); },
                     .sending = on_sending});
        panel.show_end(outcome);
        return outcome;
    } catch (...) {
        panel.show_end(Mark::Failure, GetString(Text::DownloadError));
        throw;
    }
}

void ProgrammingWindow::announce(const Outcome& outcome) {
    if (const Mark mark = mark_of(outcome); mark == Mark::Failure) {
        prompts().fail(outcome.text);
    } else if (mark == Mark::Warning) {
        prompts().warn(outcome.text);
    }
}

void ProgrammingWindow::show_ready(ProgressPanel& panel, const FileDirectory& directory) {
    if (const auto refusal = refusal_of_damage(directory)) {
        panel.show_end(*refusal);
    } else {
        panel.show_end(Mark::Hint, GetString(Text::ReadyToProgram));
    }
}

bool ProgrammingWindow::refuses_close() {
    if (programming_) {
        prompts().warn(GetString(Text::CloseCancelledByDownload));
        return true;
    }
    return false;
}

}  // namespace tessmark::programming
