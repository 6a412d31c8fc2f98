#include "linklib/codec/bar_code.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string_view>

namespace tessmark::link {
namespace {

using namespace std::string_view_literals;

constexpr auto kStartPattern = "\0\0\0\0"sv;
constexpr auto kStopPattern = "\1\0\0"sv;
constexpr int kPairSize = 10;
/// The fifth element of a digit is its parity.
constexpr std::array kWeights{1, 2, 4, 7, 0};
constexpr int kWidePerDigit = 2;
constexpr int kWeightOfZero = 11;

/// A spike and the element before it give way to the element after it, which keeps bars and spaces
/// alternating. A spike at the very end is only dropped.
Bytes without_spikes(ByteView widths) {
    const auto threshold = 2 * (std::accumulate(widths.begin(), widths.end(), 0) / widths.length());
    Bytes kept;
    for (std::int64_t i = 0; i < widths.length(); ++i) {
        if (widths[i] < threshold || kept.empty()) {
            kept.push_back(widths[i]);
        } else if (++i < widths.length()) {
            kept.back() = widths[i];
        }
    }
    return kept;
}

Bytes classified(Bytes widths) {
    const int wide = 2 * *std::max_element(widths.begin(), widths.end()) / 3;
    for (std::uint8_t& width : widths) {
        width = width >= wide ? 1 : 0;
    }
    return widths;
}

/// The digit in every second element from `first` on.
std::optional<char> digit_at(ByteView elements, std::int64_t first) {
    int wide = 0;
    int sum = 0;
    for (const int weight : kWeights) {
        if (!elements.holds(first, 1)) {
            return std::nullopt;
        }
        wide += elements[first];
        sum += elements[first] * weight;
        first += 2;
    }
    if (wide != kWidePerDigit) {
        return std::nullopt;
    }
    return static_cast<char>('0' + sum % kWeightOfZero);
}

BarCodeResult read_digits(ByteView elements, std::string& digits) {
    if (!elements.has_text(elements.length() - std::ssize(kStopPattern), kStopPattern)) {
        return BAR_CODE_NO_STOP;
    }
    std::int64_t pair = std::ssize(kStartPattern);
    do {
        const auto in_bars = digit_at(elements, pair);
        const auto in_spaces = digit_at(elements, pair + 1);
        if (!in_bars || !in_spaces) {
            return BAR_CODE_BAD_CHARACTER;
        }
        digits += {*in_bars, *in_spaces};
        pair += kPairSize;
    } while (pair < elements.length() - kPairSize);
    return BAR_CODE_OK;
}

}  // namespace

BarCode decode_bar_code(ByteView samples) {
    if (samples.size() < 2) {
        return {};
    }
    BarCode code{.elements = classified(without_spikes(samples.from(1)))};
    if (!ByteView(code.elements).has_text(0, kStartPattern)) {
        std::reverse(code.elements.begin(), code.elements.end());
    }
    if (!ByteView(code.elements).has_text(0, kStartPattern)) {
        return {};
    }
    code.result = read_digits(code.elements, code.digits);
    return code;
}

}  // namespace tessmark::link
