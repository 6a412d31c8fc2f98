#pragma once

#include <memory>

namespace tessmark {

/// The right to use the serial port, held until it is reset or destroyed. Empty when refused.
/// A handler that starts background work copies its lease to keep the port beyond its own return.
using PortLease = std::shared_ptr<void>;

/// Keeps two activities from talking on the line at once. Device sequences let window events run,
/// so every event handler that uses the port takes a lease first; what it calls does not.
class PortGate {
public:
    bool busy() const { return !holder_.expired(); }

    PortLease try_acquire() {
        if (busy()) {
            return nullptr;
        }
        PortLease lease = std::make_shared<char>();
        holder_ = lease;
        return lease;
    }

    /// The lease of the running activity, for work that it hands on. Empty when the port is free.
    PortLease current() const { return holder_.lock(); }

private:
    std::weak_ptr<void> holder_;
};

}  // namespace tessmark
