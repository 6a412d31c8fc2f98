#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "simulator/ability.h"
#include "simulator/gxp_slave.h"
#include "simulator/line.h"

namespace tessmark::sim {

inline constexpr int kRestingBaud = 9600;

/// What the device has seen, for tests to examine.
struct Record {
    std::vector<Received> commands;  ///< Every good packet, also those for other addresses.
    std::vector<Received> misheard;  ///< Packets that were lost because of the host's baud rate.
    std::vector<Download> downloads;
    int restarts = 0;     ///< Not counting the first power-up.
    int baud_errors = 0;  ///< How often something was lost because the host's rate was wrong.
};

/// A validator: its state, its abilities and its end of the line. It has no lock of its own;
/// reach it through Simulator::with().
class Device {
public:
    explicit Device(const Options& options);

    State& state() { return state_; }
    Record& record() { return record_; }
    Faults& faults() { return faults_; }
    Line& line() { return line_; }
    const std::vector<std::unique_ptr<Ability>>& abilities() const { return abilities_; }

    /// Throws std::logic_error when this hardware lacks the ability.
    template <class T>
    T& ability() {
        for (const auto& candidate : abilities_) {
            if (auto* found = dynamic_cast<T*>(candidate.get())) {
                return *found;
            }
        }
        throw std::logic_error("this model lacks that ability");
    }

    /// Runs a command that an ability has unwrapped. It is recorded, and faults apply to it.
    Reply execute(const Request& request) { return gxp_.execute(request); }
    /// Runs `action` once the reply to the present command is on its way.
    void after_reply(std::function<void()> action) { gxp_.after_reply(std::move(action)); }
    /// Runs `action` later, unless the device restarts first.
    void after(Clock::duration delay, std::function<void()> action);

    /// Sends all that arrives at `rate` to the owner's receive(), until the device restarts.
    void take_line(Ability& owner, int rate);
    void release_line();
    bool line_taken() const { return owner_ != nullptr; }
    void send(ByteSpan bytes) { line_.send(bytes); }
    void set_baud(int rate) { baud_ = rate; }
    int baud() const { return baud_; }
    int host_baud() const { return host_baud_; }
    /// The fault that strikes on this occasion, for an ability that has the line to act out.
    /// Unplugging has already happened when it is returned.
    std::optional<Fault> strike(ByteSpan command, Step step = Step::None);

    void restart();
    void unplug();
    void replug() { line_.plug(); }

    /// Runs a text command and returns what it prints. Throws std::invalid_argument.
    std::string obey(const std::string& text);

private:
    void receive(ByteSpan bytes, int rate);
    void start();

    State state_;
    Record record_;
    Faults faults_;
    Line line_;
    GxpSlave gxp_;
    std::vector<std::unique_ptr<Ability>> abilities_;
    bool checks_baud_;
    int baud_ = kRestingBaud;
    int host_baud_ = kRestingBaud;
    Ability* owner_ = nullptr;
    int life_ = 0;  // Tells the timers of one run from those of the next.
};

}  // namespace tessmark::sim
