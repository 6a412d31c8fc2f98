/*
 * Turns two pulse widths into the corners of a square wave, eleven high and low phases drawn from
 * left to right.
 */
#include "options/note_validator/pulse_train.h"

#include "services/numbers.h"

namespace tessmark::zr {
namespace {

constexpr int kPulsesShown = 11;
constexpr int kMillisecondsShown = 1000;
// The levels, as shares of the picture's height.
constexpr double kLowLevel = 40.0 / 256;
constexpr double kHighLevel = 200.0 / 256;

}  // namespace

std::vector<QPoint> pulse_train(std::uint8_t low, std::uint8_t high, QSize picture) {
    const auto y_of = [&](double level) {
        return picture.height() - round_to<int>(picture.height() * level);
    };
    std::vector<QPoint> corners{{0, y_of(kLowLevel)}};
    const auto hold = [&](double level, int width) {
        // A zero width adds no corners.
        if (width != 0) {
            const int x = corners.back().x();
            corners.emplace_back(x, y_of(level));
            // The scale is whole twips per millisecond, divided first: a picture 6000 wide gives
            // 6, so a width of 50 adds 300 to x.
            corners.emplace_back(x + picture.width() / kMillisecondsShown * width, y_of(level));
        }
    };
    for (int pulse = 0; pulse < kPulsesShown; ++pulse) {
        hold(kHighLevel, high);
        hold(kLowLevel, low);
    }
    return corners;
}

}  // namespace tessmark::zr
