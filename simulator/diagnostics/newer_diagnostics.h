#pragma once

#include <deque>

#include "simulator/diagnostics/sensor_boards.h"
#include "simulator/diagnostics/test_rig.h"

namespace tessmark::sim {

/// The calibration of a ZR5 or ZR60, and its diagnostic program. Once that is in RAM, the validator
/// speaks only the program's framed protocol, until that or the power resets it.
///
/// A test advances by one status at each poll. A sensor fails when it is faulty, and when the host
/// sends other targets for it than the calibration holds.
class NewerDiagnostics : public TestRig {
public:
    enum Command : std::uint8_t {
        kSequence = 1,
        kStatus = 3,
        kReset = 4,
        kPositionTest = 5,
        kLensTest = 6,
        kStackerTest = 7,
    };

    /// How a Fault names a command of the program, and the poll that fetches a test's results.
    static Bytes occasion(Command command) { return {kOccasion, command}; }
    static Bytes results_of(Command test) { return {kOccasion, kStatus, test}; }

    explicit NewerDiagnostics(Device& device);

    static bool fits(const Hardware& hardware) {
        return hardware.speaks_gxp() && hardware.family == Family::Newer;
    }
    static Files programs();

    std::optional<Reply> handle(const Request& request) override;
    void on_reset() override;
    void on_download(const Download& download) override;
    void receive(ByteSpan bytes) override;
    bool yields_line() const override { return false; }

    bool program_runs() const { return running_; }
    /// The codes of all commands but the polls that the program has obeyed.
    const Bytes& commands() const { return commands_; }

private:
    static constexpr std::uint8_t kOccasion = 0x40;

    std::vector<std::string> parts() const override;
    Reply calibration_block(ByteSpan parameters) const override;
    void calibrate() override;

    void answer(ByteSpan frame);
    /// The code and the data of the reply.
    Bytes execute(std::uint8_t command, ByteSpan data);
    Bytes poll();
    bool start_position_test(ByteSpan data);
    bool start_lens_test(ByteSpan data);
    bool start_stacker_test();
    Bytes measure(std::size_t sensor, ByteSpan group, const Bytes& targets) const;
    std::uint8_t setting(std::size_t sensor, Setting which) const;
    std::uint8_t working_bits(const std::string& first, const std::string& second) const;

    SensorBoard board_;
    bool running_ = false;
    Bytes received_;
    Bytes commands_;
    std::uint8_t test_ = 0;
    /// How many more polls the lens test waits for its paper; empty when it does not wait.
    std::optional<int> paper_polls_;
    std::deque<std::uint8_t> statuses_;
    Bytes results_;
};

}  // namespace tessmark::sim
