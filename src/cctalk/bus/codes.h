#pragma once

#include <cstdint>

/// The vocabulary of the ccTalk bus.
namespace tessmark::ccTalk {

enum class Header : std::uint8_t {
    Acknowledge = 0,
    RequestCommsRevision = 4,
    RequestEncryptedMonetaryId = 108,
    SwitchEncryptionKey = 110,
    RequestEncryptionSupport = 111,
    ReadEncryptedEvents = 112,
    ReadBarcodeData = 129,
    StoreEncryptionCode = 136,
    SwitchEncryptionCode = 137,
    RequestCurrencyRevision = 145,
    RequestBillOperatingMode = 152,
    ModifyBillOperatingMode = 153,
    RouteBill = 154,
    RequestBillPosition = 155,
    RequestCountryScalingFactor = 156,
    RequestBillId = 157,
    ReadBufferedBillEvents = 159,
    EnableHopper = 164,
    RequestHopperStatus = 166,
    RequestMasterInhibitStatus = 227,
    ModifyMasterInhibitStatus = 228,
    ReadBufferedCredits = 229,
    RequestInhibitStatus = 230,
    ModifyInhibitStatus = 231,
    RequestSoftwareRevision = 241,
    RequestSerialNumber = 242,
    RequestProductCode = 244,
    RequestEquipmentCategory = 245,
    SimplePoll = 254,
};

inline constexpr std::uint8_t kHostAddress = 1;
inline constexpr std::uint8_t kCoinAcceptor = 2;
inline constexpr std::uint8_t kPayout = 3;
inline constexpr std::uint8_t kBillValidator = 40;

/// Where a note in escrow goes.
enum class Route : std::uint8_t { Return = 0, Stack = 1, HoldLonger = 255 };

inline constexpr int kChannelCount = 16;
inline constexpr int kCurrencyCount = 3;

}  // namespace tessmark::ccTalk
