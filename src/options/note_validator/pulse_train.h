#pragma once

#include <cstdint>
#include <vector>

#include <QPoint>
#include <QSize>

namespace tessmark::zr {

inline constexpr int kTwipsPerPixel = 15;

/// The corners of the line that shows pulses of these widths, in milliseconds, in a picture of
/// that size. Size and corners are in twips. The line begins at the left edge, on the low level.
std::vector<QPoint> pulse_train(std::uint8_t low, std::uint8_t high, QSize picture);

}  // namespace tessmark::zr
