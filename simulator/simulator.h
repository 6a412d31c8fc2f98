#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "simulator/device.h"
#include "simulator/options.h"

namespace tessmark::sim {

/// A validator on a pseudo-terminal, running in its own thread. Every member may be called from
/// any thread.
///
///     Simulator validator({.model = Model::ZR5, .address = 80});
///     validator.add_fault({.kind = FaultKind::Unplug, .step = Step::Block, .nth = 2});
///     ... open validator.path() and talk to it ...
///     EXPECT_TRUE(validator.state().software_error);
class Simulator {
public:
    static constexpr std::chrono::seconds kPatience{30};

    explicit Simulator(const Options& options = {});
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    /// The terminal device for the host to open. It stays the same across replugging.
    const std::string& path() const { return path_; }

    /// Runs `action` on the device while it stands still, and returns a copy of its result.
    template <class Action>
    auto with(Action action) {
        const std::lock_guard lock(mutex_);
        stir();
        return action(device_);
    }
    /// The same on one ability: `with<NotePath>([](auto& path) { return path.stacked(); })`.
    template <class T, class Action>
    auto with(Action action) {
        return with([&](Device& device) { return action(device.ability<T>()); });
    }
    /// False when `condition` has not come true in time.
    bool wait_until(const std::function<bool(Device&)>& condition,
                    std::chrono::milliseconds limit = kPatience);

    State state();
    Record record();
    /// How many recorded commands begin with `prefix`. Blocks of a file are not commands.
    int count(const Bytes& prefix);
    /// The file that last arrived completely. Empty when none has.
    Bytes last_download();

    void add_fault(Fault fault);
    void clear_faults();
    /// Waits until faults have struck `times` times in all.
    bool wait_for_fault(int times = 1);

    void unplug();
    void replug();
    bool host_has_port_open();

    /// Runs a text command and returns what it prints. Throws std::invalid_argument.
    std::string command(const std::string& text);

private:
    void run();
    /// Makes the device's thread and all who wait look again, once the lock is free.
    void stir();

    std::mutex mutex_;
    std::condition_variable changed_;
    Device device_;
    std::string path_;
    int wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace tessmark::sim
