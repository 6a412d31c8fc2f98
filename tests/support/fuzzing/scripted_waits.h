#pragma once

#include <algorithm>

#include "services/waits.h"

namespace tessmark::test {

/// Time that passes only as it is waited for, and exchanges that end at once where they are made,
/// so that a run is as fast as its code.
class ScriptedWaits : public WaitBackend {
public:
    Milliseconds now() override { return now_; }
    void pause(Milliseconds duration) override {
        now_ += std::max(duration, Milliseconds(1));
        process_events();
    }
    void run_blocking(const std::function<void()>& blocking_call) override { blocking_call(); }
    /// Time that passes without window events, as during an exchange.
    void advance(Milliseconds duration) { now_ += duration; }

private:
    Milliseconds now_{};
};

}  // namespace tessmark::test
