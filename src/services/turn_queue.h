#pragma once

#include <deque>
#include <functional>

namespace tessmark {

/// Runs actions one after another. An exchange lets window events run, so a click can come in the
/// middle of one; with its action in here, it is neither refused nor nested.
class TurnQueue {
public:
    /// Runs `action` and then all that have joined meanwhile. While another is running, it only
    /// joins, and the result is false. An action that throws takes those behind it along.
    bool run(std::function<void()> action);
    bool idle() const { return actions_.empty(); }

private:
    std::deque<std::function<void()>> actions_;  ///< The first is the one that runs.
};

}  // namespace tessmark
