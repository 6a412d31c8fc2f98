#pragma once

#include <array>
#include <cstdint>

#include "base/gxp_codes.h"
#include "gxphost/older_memory.h"

/// Where a note validator keeps its options.
namespace tessmark::zr {

inline constexpr int kChannelCount = 16;
inline constexpr int kCurrencyCount = 3;
/// Memory is read, and an older validator's is written, in blocks of this size.
inline constexpr int kBlockSize = gxp::kPacketBlockSize;

/// The option record. Numbers are big-endian, but for the ccTalk multipliers. Bytes that are not
/// named here pass through unchanged.
namespace record {

inline constexpr int kSize = 768;

enum Offset : int {
    kPulseLowTime = 0,  ///< For the Quenby interface, one of kQuenbyModes.
    kValuePerChannel = 1,
    kNumberOfFaces = 17,
    kHighestChannel = 18,
    kValueMultiplier = 19,
    kMDBOptionBits = 23,  ///< Newer family only.
    kMDBValueMultiplier = 28,
    kMDBCountryCode = 30,
    kMDBFeatureLevel = 32,
    kMDBDecimalPlaces = 33,
    kDatasetCode = 34,
    kCCTExtendedMode = 43,
    kCCNETCashboxRemoveTimeout = 597,
    kStackerRetryTime = 612,
    kCCNETPartName = 636,
    kPulseHighTime = 765,
};

inline constexpr int kValueMultiplierWidth = 3;
inline constexpr int kDatasetCodeLength = 8;
inline constexpr int kChannelValueLength = 7;
inline constexpr int kCCTCurrencyLength = 2;
inline constexpr int kCCNETCurrencyLength = 3;
inline constexpr int kPartNameLength = 15;

// Channels count from 1, currencies from 0.
constexpr int CCTChannelValue(int channel) {
    return 68 + 30 * (channel - 1);
}

constexpr int CCTMultiplier(int currency) {
    return 545 + 3 * currency;
}

constexpr int CCTDecimalPos(int currency) {
    return CCTMultiplier(currency) + 2;
}

constexpr int CCTCurrency(int currency) {
    return 577 + kCCTCurrencyLength * currency;
}

constexpr int CCNETCurrency(int currency) {
    return 588 + kCCNETCurrencyLength * currency;
}

/// The extended mode of a record without ccTalk texts and currencies.
inline constexpr std::uint8_t kNoCcTalkTexts = 0xFF;
inline constexpr std::uint8_t kStackerRetryOn = 5;
inline constexpr std::uint8_t kStackerRetryOff = 255;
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
