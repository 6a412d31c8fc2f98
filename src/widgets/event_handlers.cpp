#include "widgets/event_handlers.h"

#include "base/scope_exit.h"
#include "services/error_trap.h"
#include "services/texts.h"

namespace tessmark {

bool require_free_port(Environment& environment) {
    const bool busy = environment.port_gate().busy();
    if (busy) {
        environment.prompts().warn(GetString(Text::PortInUseByAnotherActivity));
    }
    return !busy;
}

EventHandlers::EventHandlers(Environment& environment, QString form,
                             std::function<void()> became_idle)
    : environment_(environment), form_(std::move(form)), became_idle_(std::move(became_idle)) {}

bool EventHandlers::run(const QString& procedure, PortUse port_use,
                        const std::function<void()>& handler) {
    ++depth_;
    const ScopeExit leave([this] {
        if (--depth_ == 0) {
            became_idle_();
        }
    });
    PortGate& gate = environment_.port_gate();
    if ((port_use == PortUse::RefuseWhenBusy && !require_free_port(environment_)) ||
        (port_use == PortUse::SkipWhenBusy && gate.busy())) {
        return false;
    }
    const PortLease lease = port_use == PortUse::None ? nullptr : gate.try_acquire();
    return trap_errors(environment_.prompts(), in_form(form_, procedure), handler);
}

}  // namespace tessmark
