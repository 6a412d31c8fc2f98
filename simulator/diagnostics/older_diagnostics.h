#pragma once

#include "simulator/diagnostics/test_rig.h"

namespace tessmark::sim {

/// The diagnostics mode of a ZR3 or ZR4: its sensors, motors, rear flap and calibration block.
class OlderDiagnostics : public TestRig {
public:
    enum class Motion { Stopped, Forward, Reverse, Down, Up };

    explicit OlderDiagnostics(Device& device);

    static bool fits(const Hardware& hardware) { return hardware.family == Family::Older; }

    std::optional<Reply> handle(const Request& request) override;
    void on_reset() override;
    std::optional<std::string> obey(Words& words) override;
    std::string help() const override { return TestRig::help() + "flap N\n"; }

    Motion drive() const { return drive_; }
    Motion stacker() const { return stacker_; }
    bool holds_paper() const { return holds_paper_; }

private:
    std::vector<std::string> parts() const override;
    Reply calibration_block(ByteSpan /*parameters*/) const override { return Reply::ok(block_); }
    void calibrate() override;

    std::optional<Reply> diagnose(std::uint8_t function, ByteSpan parameters);
    Reply light_and_read(ByteSpan parameters) const;
    Reply test_position_sensors() const;

    Bytes block_;
    Motion drive_ = Motion::Stopped;
    Motion stacker_ = Motion::Stopped;
    bool holds_paper_ = false;
    std::uint8_t flap_ = 120;
};

}  // namespace tessmark::sim
