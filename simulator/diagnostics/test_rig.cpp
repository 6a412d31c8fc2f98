#include "simulator/diagnostics/test_rig.h"

#include <algorithm>

#include <fmt/format.h>

#include "simulator/device.h"

namespace tessmark::sim {
namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t kCalibrationBlock = 0x0C;
constexpr std::uint8_t kRecalibrate = 0x0F;
constexpr std::uint8_t kLeave = 0x06;
constexpr std::uint8_t kEnter = 0x07;
constexpr auto kCalibrationTime = 500ms;

}  // namespace

std::optional<Reply> TestRig::handle(const Request& request) {
    for (const std::uint8_t change : {kEnter, kLeave}) {
        if (request.is({code::kExpansion, code::kEngineering, kDiagnostics, change})) {
            diagnostics_mode_ = change == kEnter;
            return Reply::ok();
        }
    }
    if (request.is_function(kCalibrationBlock)) {
        return calibrating_ ? Reply::refuse(code::kCannotProcess)
                            : calibration_block(request.parameters());
    }
    if (request.is_function(kRecalibrate)) {
        if (diagnostics_mode_) {
            return Reply::refuse(code::kCannotProcess);
        }
        calibrating_ = true;
        feed_calibration_paper();
        return Reply::ok();
    }
    return std::nullopt;
}

void TestRig::on_reset() {
    diagnostics_mode_ = false;
    calibrating_ = false;
}

void TestRig::feed_calibration_paper() {
    device().after(kCalibrationTime, [this] {
        if (calibrating_ && paper_) {
            calibrating_ = false;
            ++calibrations_;
            calibrate();
        }
    });
}

std::optional<std::string> TestRig::obey(Words& words) {
    if (words.take("paper")) {
        paper_ = words.on();
        feed_calibration_paper();
        return "";
    }
    if (!words.take("faulty")) {
        return std::nullopt;
    }
    if (words.take("none")) {
        faulty_.clear();
        return "";
    }
    const std::vector<std::string> known = parts();
    const std::string part = words.word();
    if (std::find(known.begin(), known.end(), part) == known.end()) {
        throw std::invalid_argument(fmt::format("the parts are: {}", fmt::join(known, " ")));
    }
    faulty_.insert(part);
    return "";
}

std::string TestRig::help() const {
    return fmt::format("paper on|off\nfaulty none|{}\n", fmt::join(parts(), "|"));
}

}  // namespace tessmark::sim
