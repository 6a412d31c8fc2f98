#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "simulator/octets.h"

/// Where things lie in the maker's files and in a validator's memory.
namespace tessmark::sim::layout {

inline constexpr std::string_view kMagicText = "PRV";
inline constexpr std::size_t kHeaderSize = 128;
inline constexpr std::size_t kPageSize = 4096;
inline constexpr std::size_t kChannels = 16;

/// The header of a file for the newer families. Big-endian, but for the CRC.
namespace header {
inline constexpr Field kMagic{0, 3};
inline constexpr Field kHeaderType{3};
inline constexpr Field kVariant{4};
inline constexpr Field kTypeCode{5};
inline constexpr Field kContent{6};
inline constexpr Field kRamLength{7, 4};
inline constexpr Field kRamAddress{11, 4};
inline constexpr Field kRamCheck{16};
inline constexpr Field kDataLength{17, 4};
inline constexpr Field kDataCheck{22};
inline constexpr Field kDataAddress{23, 4};
inline constexpr Field kBezelWidth{24};
inline constexpr Field kCrc{27, 2};
inline constexpr Field kFirmwareText{32, 16};
inline constexpr Field kDatasetCode{48, 8};
inline constexpr Field kFirmwareLength{58, 4};
inline constexpr Field kBlockSize{62, 2};
inline constexpr Field kFileVersion{64, 4};
inline constexpr Field kBaud{68, 4};
inline constexpr Field kOptionFlag{112};
inline constexpr Field kEncrypted{127};

inline constexpr std::uint8_t kPlainVariant = 1;
inline constexpr std::uint8_t kSyncSensorVariant = 5;
inline constexpr std::uint8_t kOptionVariant = 8;

inline constexpr std::uint8_t kDataset = '0';
inline constexpr std::uint8_t kFirmware = 'P';
inline constexpr std::uint8_t kRamProgram = 'b';
}  // namespace header

/// A file for the ZR3 and ZR4. Little-endian.
namespace older_file {
inline constexpr std::size_t kBlockSize = 128;
inline constexpr Field kBlockCount{0, 2};
inline constexpr Field kMagic{2, 3};
inline constexpr Field kContent{5};
inline constexpr Field kTypeCode{6};
inline constexpr Field kImageFormat{7};
inline constexpr Field kCrc{9, 2};
inline constexpr Field kFirmwareSize{64, 4};
inline constexpr Field kFirmwareText{65299, 15};
inline constexpr std::size_t kFaceTable = 896;

inline constexpr std::uint8_t kFirmware = 0;
inline constexpr std::uint8_t kDataset = 1;
}  // namespace older_file

/// The parameter block of a ZR3, ZR4, ZR5 or ZR60 dataset.
namespace parameters {
inline constexpr std::size_t kSize = 768;
inline constexpr Field kPulseLow{0};
inline constexpr Field kValue{1};
inline constexpr Field kFaceCount{17};
inline constexpr Field kHighestChannel{18};
inline constexpr Field kMultiplier{19, 3};
inline constexpr Field kOptionBits{25};
inline constexpr Field kLongestNote{26};
inline constexpr Field kShortestNote{27};
inline constexpr Field kMdbMultiplier{28, 2};
inline constexpr Field kMdbCountry{30, 2};
inline constexpr Field kMdbDecimals{33};
inline constexpr Field kCode{34, 8};
inline constexpr Field kCcTalkValue{68, 7};
inline constexpr std::size_t kCcTalkValueStride = 30;
inline constexpr Field kCcTalkMultiplier{545, 2};
inline constexpr Field kCcTalkDecimals{547};
inline constexpr Field kCcTalkCurrency{577, 2};
inline constexpr Field kCcNetCurrency{588, 3};
inline constexpr Field kCcNetPartName{636, 15};
inline constexpr Field kId003Country{652, 4};
inline constexpr Field kId003Number{656};
inline constexpr Field kFaceDataLength{735, 4};
inline constexpr Field kSpfCrc{763, 2};
inline constexpr Field kPulseHigh{765};
inline constexpr Field kFaceCrc{766, 2};
}  // namespace parameters

/// A face record of those datasets. The two families order channel and pulses differently.
namespace face {
inline constexpr std::size_t kSize = 32;
inline constexpr Field kName{0, 20};
inline constexpr Field kPosition{20, 4};
inline constexpr Field kOlderChannel{24};
inline constexpr Field kOlderPulses{25, 2};
inline constexpr Field kNewerPulses{24, 2};
inline constexpr Field kNewerChannel{26};
inline constexpr Field kSecurity{27};
inline constexpr Field kUnused{28, 4};
}  // namespace face

/// The five-byte head that the tables of a ZT dataset and the interface block share.
namespace section {
inline constexpr std::size_t kHeadSize = 5;
inline constexpr Field kType{0};
inline constexpr Field kLength{1, 2};
inline constexpr Field kCrc{3, 2};
}  // namespace section

/// The configuration table of a ZT dataset. Little-endian, but for the multiplier.
namespace table {
inline constexpr Field kMarker{5, 2};
inline constexpr Field kNamesStart{7, 4};
inline constexpr Field kFacesStart{11, 4};
inline constexpr Field kSamplesStart{15, 4};
inline constexpr Field kFaceCount{19};
inline constexpr Field kShortestNote{20};
inline constexpr Field kLongestNote{21};
inline constexpr Field kFaceRecordSize{22, 2};
inline constexpr Field kFaceCountCopy{29};
inline constexpr Field kCountry{35, 3};
inline constexpr Field kMultiplier{38, 3};
inline constexpr Field kHighestChannel{41};
inline constexpr Field kValue{42};
inline constexpr Field kSecurity{58};
inline constexpr Field kCodeTail{78, 5};
inline constexpr Field kTypeCode{83};
inline constexpr Field kRevision{84};
inline constexpr Field kBezelWidth{85};
inline constexpr Field kFaceCountSecondCopy{88};
inline constexpr Field kHighestChannelCopy{89};
inline constexpr Field kCcTalkCurrencyCount{90};
inline constexpr Field kCcTalkCurrency{91, 2};
inline constexpr Field kCcTalkMultiplier{97, 2};
inline constexpr Field kCcTalkDecimals{103};
inline constexpr Field kCcTalkValue{106, 7};
inline constexpr Field kId003Country{218, 4};
inline constexpr Field kId003Number{222};
inline constexpr std::size_t kId003Numbers = 6;
inline constexpr Field kMdbCountry{228, 2};
inline constexpr Field kMdbMultiplier{230, 2};
inline constexpr Field kMdbDecimals{232};
inline constexpr Field kPulseLow{236};
inline constexpr Field kPulseHigh{237};
inline constexpr Field kPulseMultiplier{238};
inline constexpr Field kProfileSize{243, 2};
inline constexpr Field kSampleSize{245, 2};
inline constexpr Field kGraphCount{247};
inline constexpr Field kGraphConfiguration{248, 4};
inline constexpr Field kMaximumPoint{252};
inline constexpr Field kPointsPerGraph{253};
// In use where the multiplier is 0.
inline constexpr Field kFullCountry{563, 3};
inline constexpr Field kFullValue{611, 4};
}  // namespace table

/// The page that follows the RAM code in the firmware of a configuration-table device.
namespace settings_page {
inline constexpr Field kInterfaceBlock{3840, 128};
inline constexpr Field kInterfaceCount{4048};
inline constexpr Field kInterfaceCode{4049, 3};
}  // namespace settings_page

/// Memory of a ZR3 or ZR4.
namespace older_memory {
inline constexpr std::uint32_t kFaceData = 0x0C0000;
inline constexpr std::uint32_t kParameters = 0x0FFB00;  ///< The face records run down from here.
inline constexpr std::uint32_t kAddress = 0x0FFE65;
inline constexpr std::uint32_t kSettings = 0x0FFE80;
inline constexpr std::uint32_t kFirmwareText = 0x0FFE93;
inline constexpr std::uint32_t kSerialNumber = 0x0FFEA2;
inline constexpr std::uint32_t kMagHead = 0x0FFECB;
}  // namespace older_memory

/// Memory of a ZR5 or ZR60.
namespace newer_memory {
inline constexpr std::uint32_t kDataset = 0x10000;
inline constexpr std::uint32_t kFaceAreaSize = 0x2000;
inline constexpr std::uint32_t kParameters = kDataset + kFaceAreaSize;  ///< Faces run down again.
inline constexpr std::uint32_t kFaceAreaMirror = 0xFE008000 - kFaceAreaSize;
}  // namespace newer_memory

/// Memory of a configuration-table device.
namespace table_memory {
inline constexpr std::uint32_t kSettingsPage = 0x230000;
inline constexpr std::uint32_t kDataset = 0x240000;
inline constexpr std::uint32_t kInterfaceTable = 0x37FF80;
}  // namespace table_memory

}  // namespace tessmark::sim::layout
