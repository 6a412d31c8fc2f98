#include "simulator/diagnostics/older_diagnostics.h"

#include <algorithm>
#include <array>

namespace tessmark::sim {
namespace {

constexpr std::uint8_t kCalibrationByte = 0x1F;

enum Function : std::uint8_t {
    kRunDrive = 0x01,
    kStopDrive = 0x02,
    kLightAndRead = 0x05,
    kStackerDown = 0x0C,
    kStackerUp = 0x0D,
    kStopStacker = 0x0E,
    kPositionTest = 0x12,
    kStartLensTest = 0x26,
    kEndLensTest = 0x27,
};

/// Three sensors with consecutive codes: blue, infrared and red.
struct Lens {
    const char* name;
    std::uint8_t first_code;
    bool through;
};

/// In the order of the calibration block, where each has its blue, red and infrared sensor.
constexpr std::array<Lens, 6> kLenses{{{"x2t", 8, true},
                                       {"x1", 2, false},
                                       {"x4t", 17, true},
                                       {"x3", 11, false},
                                       {"x2", 5, false},
                                       {"x4", 14, false}}};

struct Led {
    const char* name;
    int code_offset;
    /// How much more drive it needs to shine through test paper.
    int loss;
};

constexpr std::array<Led, 3> kLeds{{{"blue", 0, 0}, {"red", 2, 10}, {"ir", 1, 50}}};
constexpr std::size_t kChannels = kLenses.size() * kLeds.size();
constexpr std::uint8_t kFlapCode = 0x15;

/// The block's groups, counted from 0.
enum Group : std::size_t {
    kInitialDrives = 0,
    kTargets = 25,
    kLevels = 75,
    kWorkingDrives = 100,
    kAdcValues = 134,
    kBlockSize = 162,
};

constexpr std::uint8_t kTarget = 200;
constexpr std::uint8_t kOtherValues = 90;
/// What a sensor reads without paper before it.
constexpr int kStrayLight = 12;
constexpr int kDirtFactor = 4;

const Lens& lens_of(std::size_t channel) {
    return kLenses.at(channel / kLeds.size());
}

const Led& led_of(std::size_t channel) {
    return kLeds.at(channel % kLeds.size());
}

std::string name_of(std::size_t channel) {
    return std::string(lens_of(channel).name) + '-' + led_of(channel).name;
}

/// The drive at which a sound sensor reads its target.
int natural_drive(std::size_t channel) {
    return 100 + 5 * static_cast<int>(channel);
}

}  // namespace

OlderDiagnostics::OlderDiagnostics(Device& device) : TestRig(device) {
    OlderDiagnostics::calibrate();
}

std::vector<std::string> OlderDiagnostics::parts() const {
    std::vector<std::string> names{"front", "start", "rear", "rear2", "timing"};
    for (std::size_t channel = 0; channel < kChannels; ++channel) {
        names.push_back(name_of(channel));
    }
    return names;
}

void OlderDiagnostics::calibrate() {
    block_.assign(kBlockSize, kOtherValues);
    for (std::size_t channel = 0; channel < kChannels; ++channel) {
        const bool faulty = is_faulty(name_of(channel));
        const int drive = faulty ? UINT8_MAX : natural_drive(channel) + calibrations() % 8;
        block_[kInitialDrives + channel] = faulty ? drive : drive - 2;
        block_[kTargets + channel] = kTarget;
        block_[kLevels + channel] = faulty ? kTarget / kDirtFactor : kTarget - 1 - channel % 4;
        block_[kWorkingDrives + channel] = drive;
        block_[kAdcValues + channel] = 1 + channel;
    }
}

void OlderDiagnostics::on_reset() {
    TestRig::on_reset();
    drive_ = stacker_ = Motion::Stopped;
    holds_paper_ = false;
}

std::optional<std::string> OlderDiagnostics::obey(Words& words) {
    if (words.take("flap")) {
        flap_ = words.number(UINT8_MAX);
        return "";
    }
    return TestRig::obey(words);
}

std::optional<Reply> OlderDiagnostics::handle(const Request& request) {
    if (auto reply = TestRig::handle(request)) {
        return reply;
    }
    if (request.is_function(kCalibrationByte)) {
        return Reply::ok(Bytes{0});
    }
    if (!request.is_function(kDiagnostics) || !in_diagnostics_mode()) {
        return std::nullopt;
    }
    return diagnose(get_be(request.parameters(), {0}), cut(request.parameters(), 1));
}

std::optional<Reply> OlderDiagnostics::diagnose(std::uint8_t function, ByteSpan parameters) {
    switch (function) {
    case kRunDrive:
        drive_ = get_be(parameters, {1}) == 0 ? Motion::Forward : Motion::Reverse;
        break;
    case kStopDrive:
        drive_ = Motion::Stopped;
        break;
    case kStackerDown:
    case kStackerUp:
        stacker_ = function == kStackerDown ? Motion::Down : Motion::Up;
        break;
    case kStopStacker:
        stacker_ = Motion::Stopped;
        break;
    case kStartLensTest:
        holds_paper_ = has_paper();
        return holds_paper_ ? Reply::ok() : Reply::refuse(code::kCannotProcess);
    case kEndLensTest:
        holds_paper_ = false;
        break;
    case kLightAndRead:
        return light_and_read(parameters);
    case kPositionTest:
        return test_position_sensors();
    default:
        return std::nullopt;
    }
    return Reply::ok();
}

Reply OlderDiagnostics::light_and_read(ByteSpan parameters) const {
    const auto sensor = static_cast<int>(get_be(parameters, {0}));
    const auto drive = static_cast<int>(get_be(parameters, {1}));
    const bool high_gain = get_be(parameters, {2}) != 0;
    if (sensor == kFlapCode) {
        return Reply::ok(Bytes{flap_});
    }
    for (std::size_t channel = 0; channel < kChannels; ++channel) {
        const Lens& lens = lens_of(channel);
        if (sensor != lens.first_code + led_of(channel).code_offset) {
            continue;
        }
        const bool wrong_adc =
            parameters.size() > 3 && parameters[3] != block_[kAdcValues + channel];
        if (high_gain != lens.through || wrong_adc) {
            return Reply::refuse(code::kOutOfRange);
        }
        const int needed = natural_drive(channel) + (lens.through ? led_of(channel).loss : 0);
        const int light = has_paper() ? kTarget * drive / needed : kStrayLight;
        const int reading = is_faulty(name_of(channel)) ? light / kDirtFactor : light;
        return Reply::ok(big_endian(std::min(reading, UINT8_MAX), 1));
    }
    return Reply::refuse(code::kOutOfRange);
}

Reply OlderDiagnostics::test_position_sensors() const {
    constexpr int kGoodTiming = 41000;
    constexpr int kBadTiming = 10000;
    std::vector<std::string> sensors{"front", "start", "rear"};
    if (state().hardware.model == Model::ZR4) {
        sensors.emplace_back("rear2");
    }
    Bytes results;
    for (const std::string& sensor : sensors) {
        results.push_back(is_faulty(sensor) ? 0 : 1);
    }
    extend(results, big_endian(is_faulty("timing") ? kBadTiming : kGoodTiming, 2));
    return Reply::ok(has_paper() ? results : Bytes(results.size(), UINT8_MAX));
}

}  // namespace tessmark::sim
