#pragma once

/// Places in a "cr3" image, and the shapes of its face data.
namespace tessmark::zr3_layout {

inline constexpr int kSpfCrc = 891;
inline constexpr int kTubeCrc = 894;
inline constexpr int kFaceTable = 896;

inline constexpr int kTubeBlockSize = 3031;
/// The first byte of an SPF block counts its items.
inline constexpr int kSpfItemSize = 584;
inline constexpr int kSpfFixedSize = 603;

/// Where the validator keeps the first face's data.
inline constexpr int kFaceDataAddress = 0xC0000;

}  // namespace tessmark::zr3_layout
