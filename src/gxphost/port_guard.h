#pragma once

#include <functional>
#include <utility>

namespace tessmark {

/// Closes an open port when it goes, on every path. False when the port did not open. A window
/// that keeps its port open between handlers holds one as a member.
///
/// There is one port and guards do not count: whichever goes first closes it. So do the shared
/// device operations, and the caller opens the port again after one of them.
class [[nodiscard]] PortGuard {
public:
    PortGuard() = default;
    explicit PortGuard(std::function<void()> close) : close_(std::move(close)) {}
    PortGuard(PortGuard&& other) noexcept : close_(std::exchange(other.close_, nullptr)) {}
    /// Taking over an open port does not close it, so `port = session.open_port()` is safe.
    PortGuard& operator=(PortGuard&& other) noexcept {
        if (!other) {
            close();
        }
        close_ = std::exchange(other.close_, nullptr);
        return *this;
    }
    ~PortGuard() { close(); }

    explicit operator bool() const { return close_ != nullptr; }

    void close() {
        if (const auto action = std::exchange(close_, nullptr)) {
            action();
        }
    }
    /// Leaves the port open for someone else to close.
    void keep_open() { close_ = nullptr; }

private:
    std::function<void()> close_;
};

}  // namespace tessmark
