#pragma once

#include "base/scope_exit.h"
#include "gxphost/session.h"
#include "widgets/work_window.h"

namespace tessmark::diagnostics {

/// What the diagnostics window gives to each window that it opens.
struct TestContext {
    Session& session;
    Workspace& workspace;
    /// Called when the window has closed.
    std::function<void()> closed;
};

/// The base of the windows that the diagnostics window opens.
class TestWindow : public WorkWindow {
protected:
    TestWindow(const TestContext& context, const QString& name, const QString& title)
        : WorkWindow(context.session, context.workspace, name),
          session_(context.session),
          closed_(context.closed) {
        setWindowTitle(title);
        set_fixed_border();
    }

    Session& session() const { return session_; }
    /// What the validator must be told before the window goes. Runs with the port lease.
    virtual void release_device() {}

private:
    void Form_Unload() final {
        const ScopeExit tell(closed_);
        if (const PortLease lease = session_.port_gate().try_acquire()) {
            release_device();
        }
    }

    Session& session_;
    std::function<void()> closed_;
};

}  // namespace tessmark::diagnostics
