#pragma once

#include <array>
#include <cstdint>

#include <QString>

#include "base/bytes.h"

namespace tessmark {

/// The measurements of one note face, from which a dataset builds that face's data.
struct FaceProfile {
    static constexpr int kMaxPoints = 576;
    static constexpr int kMaxSamples = 20;
    using Points = std::array<std::uint8_t, kMaxPoints>;

    struct Sample {
        std::uint32_t first_word = 0;
        std::uint32_t second_word = 0;
        Points profile{};
    };

    std::array<std::uint8_t, 9> leading_fields{};
    std::uint8_t graphs = 0;
    std::uint8_t points_per_graph = 0;
    std::uint8_t sample_count = 0;
    std::uint8_t shortest_note = 0;
    std::uint8_t longest_note = 0;
    Points reference{};
    std::array<Sample, kMaxSamples> samples{};
    std::uint32_t closing_word = 0;

    /// How many of a profile's points are in use.
    int profile_size() const { return graphs * points_per_graph; }
};

/// Face files have no defined format, so these leave their output as it is: an added face has its
/// name, channel and pulses, and data that is all zero.
namespace mSpfLoader {

inline void LoadFaceFile(const QString& /*filename*/, FaceProfile& /*face*/) {}
inline void FaceToArray(const FaceProfile& /*face*/, ByteEditor /*destination*/) {}

}  // namespace mSpfLoader
}  // namespace tessmark
