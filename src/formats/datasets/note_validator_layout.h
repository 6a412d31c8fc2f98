#pragma once

/// What a "cr3" or "cr5" image has in common with the memory of the validator that holds it.
namespace tessmark {

/// Numbers are big-endian, but for the ccTalk multipliers. A field that only files have a use for
/// stands in the table of its dataset class alone.
namespace parameter_block {

inline constexpr int kSize = 768;

/// Of the first entry, where a field has one for each channel or currency.
enum Offset : int {
    kPulseLowTime = 0,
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
    kCCTChannelValue = 68,
    kCCTMultiplier = 545,
    kCCTDecimalPos = 547,
    kCCTCurrency = 577,
    kCCNETCurrency = 588,
    kCCNETCashboxRemoveTimeout = 597,
    kStackerRetryTime = 612,
    kCCNETPartName = 636,
    kPulseHighTime = 765,
};

inline constexpr int kValueMultiplierWidth = 3;
inline constexpr int kDatasetCodeLength = 8;
inline constexpr int kChannelValueLength = 7;
inline constexpr int kChannelValueStride = 30;
/// From one currency's multiplier and decimal position to the next one's.
inline constexpr int kCCTScalingStride = 3;
inline constexpr int kCCTCurrencyLength = 2;
inline constexpr int kCCNETCurrencyLength = 3;
inline constexpr int kPartNameLength = 15;

}  // namespace parameter_block

/// It begins with the face's name. Numbers are little-endian in the older family only.
namespace face_entry {

inline constexpr int kSize = 32;
inline constexpr int kNameLength = 20;
inline constexpr int kPosition = 20;
inline constexpr int kOlderChannel = 24;
inline constexpr int kOlderPulses = 25;
inline constexpr int kNewerPulses = 24;
inline constexpr int kNewerChannel = 26;
inline constexpr int kSecurity = 27;

}  // namespace face_entry

}  // namespace tessmark
