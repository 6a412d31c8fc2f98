/*
 * The call that finds the queue empty runs everything in it, and calls made meanwhile only append.
 */
#include "services/turn_queue.h"

#include <utility>

#include "base/scope_exit.h"

namespace tessmark {

bool TurnQueue::run(std::function<void()> action) {
    actions_.push_back(std::move(action));
    if (actions_.size() > 1) {
        return false;
    }
    const ScopeExit forget([this] { actions_.clear(); });
    // The running action stays at the front until it returns, which marks the queue as busy.
    // Appending to a deque leaves references to its elements valid, so an action may add others.
    for (; !actions_.empty(); actions_.pop_front()) {
        actions_.front()();
    }
    return true;
}

}  // namespace tessmark
