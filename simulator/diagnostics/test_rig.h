#pragma once

#include <set>
#include <vector>

#include "simulator/ability.h"

namespace tessmark::sim {

/// What the diagnostics of both families share: diagnostics mode, parts that can be faulty, test
/// paper, and calibration on that paper.
class TestRig : public Ability {
public:
    using Ability::Ability;

    std::optional<Reply> handle(const Request& request) override;
    void on_reset() override;
    std::optional<std::string> obey(Words& words) override;
    std::string help() const override;

    bool in_diagnostics_mode() const { return diagnostics_mode_; }
    /// How many calibrations have been completed.
    int calibrations() const { return calibrations_; }

protected:
    static constexpr std::uint8_t kDiagnostics = 0x13;

    /// The names that the text command "faulty" takes.
    virtual std::vector<std::string> parts() const = 0;
    virtual Reply calibration_block(ByteSpan parameters) const = 0;
    /// Renews the stored calibration from the sensors as they are now.
    virtual void calibrate() = 0;

    bool is_faulty(const std::string& part) const { return faulty_.contains(part); }
    /// Whether someone feeds paper when the validator asks for it.
    bool has_paper() const { return paper_; }

private:
    void feed_calibration_paper();

    std::set<std::string> faulty_;
    bool paper_ = true;
    bool diagnostics_mode_ = false;
    bool calibrating_ = false;
    int calibrations_ = 0;
};

}  // namespace tessmark::sim
