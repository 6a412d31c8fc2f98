#pragma once

#include <array>
#include <cstdint>

#include "base/gxp_codes.h"
#include "formats/datasets/field_table.h"
#include "formats/datasets/note_validator_layout.h"
#include "gxphost/older_memory.h"

/// Where a note validator keeps its options.
namespace tessmark::zr {

/// Memory is read, and an older validator's is written, in blocks of this size.
inline constexpr int kBlockSize = gxp::kPacketBlockSize;

/// The option record is the dataset's parameter block. Bytes without a name pass through unchanged.
namespace record {

using namespace parameter_block;

// Channels count from 1, currencies from 0.
constexpr int CCTChannelValue(int channel) {
    return kCCTChannelValue + kChannelValueStride * (channel - 1);
}

constexpr int CCTMultiplier(int currency) {
    return kCCTMultiplier + kCCTScalingStride * currency;
}

constexpr int CCTDecimalPos(int currency) {
    return kCCTDecimalPos + kCCTScalingStride * currency;
}

constexpr int CCTCurrency(int currency) {
    return kCCTCurrency + kCCTCurrencyLength * currency;
}

constexpr int CCNETCurrency(int currency) {
    return kCCNETCurrency + kCCNETCurrencyLength * currency;
}

/// The extended mode of a record without ccTalk texts and currencies.
inline constexpr std::uint8_t kNoCcTalkTexts = 0xFF;
inline constexpr std::uint8_t kStackerRetryOn = 5;
inline constexpr std::uint8_t kStackerRetryOff = 255;
/// For the Quenby interface, one of these takes the place of the low pulse time.
inline constexpr std::array<std::uint8_t, 3> kQuenbyModes{1, 4, 128};

}  // namespace record

namespace settings = older_memory::settings;

/// Beside the ccTalk keys, for which see KeyArea.
namespace eeprom {

inline constexpr std::uint8_t kSioBlock = 31;
inline constexpr int kSioOptions = 16;

inline constexpr std::uint8_t kDesBlock = 30;
inline constexpr int kDesKey = 0;
inline constexpr int kDesSwitch = 8;
inline constexpr std::uint8_t kDesOn = 0xDA;

}  // namespace eeprom

/// The sensor of an older validator. It may report other values too.
enum class HeadType : std::uint8_t {
    Optical = older_memory::kOpticalHead,
    Magnetic = older_memory::kMagHead,
    NotSet = 255,
};

using Record = std::array<std::uint8_t, record::kSize>;

}  // namespace tessmark::zr
