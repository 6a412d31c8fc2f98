#pragma once

#include <functional>

#include <QString>

#include "services/environment.h"

namespace tessmark {

/// What an event handler needs of the serial port, and what happens when another activity has it.
enum class PortUse {
    None,
    RefuseWhenBusy,  ///< A user's command: a message says why nothing happens.
    SkipWhenBusy,    ///< A timer tick or an activation: left out silently.
};

/// Whether the port is free. Tells the user when it is not.
bool require_free_port(Environment& environment);

/// Runs the event handlers of one window under the error trap, and knows whether any is running.
class EventHandlers {
public:
    /// `became_idle` is called whenever the last running handler has returned.
    EventHandlers(Environment& environment, QString form, std::function<void()> became_idle);

    /// False when the handler was refused or skipped, or ended with an error.
    bool run(const QString& procedure, PortUse port_use, const std::function<void()>& handler);
    bool running() const { return depth_ > 0; }

private:
    Environment& environment_;
    QString form_;
    std::function<void()> became_idle_;
    int depth_ = 0;
};

}  // namespace tessmark
