#pragma once

#include <functional>
#include <optional>

#include "gxphost/device_operations.h"
#include "gxphost/session.h"

namespace tessmark::zr {

/// The main window's progress bar.
struct ProgressBar {
    std::function<void(int maximum)> show;
    std::function<void(int value)> set;
    std::function<void()> hide;
};

/// The option editor's end of the line: exchanges that report their own failures. The running
/// handler must hold the port lease.
class OptionLink {
public:
    OptionLink(Session& session, ProgressBar bar) : session_(session), bar_(std::move(bar)) {}

    Session& session() const { return session_; }
    GXPCommands& commands() const { return session_.commands(); }
    Prompts& prompts() const { return session_.prompts(); }

    PortGuard open_port() { return open_reported(session_); }
    /// Whether a reply with a generic code came.
    bool CheckResponse(const GxpReply& reply);
    bool CheckOK(const GxpReply& reply);
    /// Both checks. An OK reply with fewer than `length` bytes of data counts as none.
    bool check(const GxpReply& reply, int length = 0);
    /// Sends a request and checks its reply.
    std::optional<GxpReply> ask(const Bytes& request, int length = 0);
    /// Reads an EEPROM block, has it edited and writes it back. Closes the port.
    bool edit_ee_block(std::uint8_t block, EeLayout layout,
                       const std::function<void(EeBlock&)>& edit);

    void begin_progress(int steps);
    void advance_progress() { bar_.set(++steps_done_); }
    void end_progress() const { bar_.hide(); }

    /// Runs a step under an error trap of its own name. False also after an error.
    bool trapped(const QString& procedure, const std::function<bool()>& step);

private:
    void report_silence();

    Session& session_;
    ProgressBar bar_;
    int steps_done_ = 0;
};

}  // namespace tessmark::zr
