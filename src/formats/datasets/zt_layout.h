#pragma once

/// The structure of a ZT dataset. A field that the option editors have no use for stands in the
/// table of zt_dataset.cpp alone. Numbers are little-endian, CRCs included, unless that table says
/// otherwise.
namespace tessmark::zt {

/// The head of the configuration table, the name table and the QT table.
namespace section {
inline constexpr int kType = 0;
inline constexpr int kLength = 1;
inline constexpr int kCrc = 3;  ///< Over the section behind its head.
inline constexpr int kHeadSize = 5;
}  // namespace section

namespace config {
inline constexpr int kSectionType = 5;
inline constexpr int kNewSize = 335;
inline constexpr int kMarker = 5;
inline constexpr int kNameTableStart = 7;
inline constexpr int kQtTableStart = 11;
inline constexpr int kSpfDataStart = 15;
inline constexpr int kFaceCount = 19;
inline constexpr int kFaceRecordSize = 22;
inline constexpr int kUserChanged = 24;
inline constexpr int kFaceCountCopy = 29;
inline constexpr int kCountry = 35;
inline constexpr int kValueMultiplier = 38;
inline constexpr int kHighestChannel = 41;
inline constexpr int kValuePerChannel = 42;
inline constexpr int kChannelSecurity = 58;
inline constexpr int kCodeTail = 78;  ///< The dataset code without its country.
inline constexpr int kFormat = 84;
inline constexpr int kCctCurrencyCount = 90;
inline constexpr int kCctCurrency = 91;
inline constexpr int kCctMultiplier = 97;
inline constexpr int kCctDecimals = 103;
inline constexpr int kCctChannelCode = 106;
inline constexpr int kId003Country = 218;
inline constexpr int kId003Numbers = 222;  ///< Of channels 1 to 6.
inline constexpr int kMdbCountry = 228;
inline constexpr int kMdbMultiplier = 230;
inline constexpr int kMdbDecimals = 232;
inline constexpr int kLastId003Numbers = 233;  ///< Of channels 7 and 8.
inline constexpr int kProfileSize = 243;
inline constexpr int kSampleSize = 245;
inline constexpr int kGraphConfig = 248;
inline constexpr int kMathsCount = 254;   ///< The first byte of the DSP table.
inline constexpr int kGraphCounts = 255;  ///< One count of maths entries for each graph.
inline constexpr int kMathsEntrySize = 3;
inline constexpr int kCcnetEntrySize = 5;
inline constexpr int kCcnetSize = 80;  ///< The CCNET entries are always the table's last bytes.
}  // namespace config

namespace names {
inline constexpr int kSectionType = 6;
inline constexpr int kCodeEntry = 5;  ///< Every entry is a length byte and that many characters.
inline constexpr int kCode = 6;
inline constexpr int kCodeSize = 8;
}  // namespace names

namespace qt {
inline constexpr int kSectionType = 7;
inline constexpr int kRecordSize = 3;  ///< Where the other sections have their CRC.
}  // namespace qt

/// A face record of the QT table.
namespace face {
inline constexpr int kCrc = 0;  ///< Over the rest of the record.
inline constexpr int kIndex = 2;
inline constexpr int kShortestNote = 3;
inline constexpr int kLongestNote = 4;
inline constexpr int kSampleCount = 5;
inline constexpr int kSampleWord = 6;
inline constexpr int kSpfStart = 10;
inline constexpr int kChannel = 14;
inline constexpr int kPulses = 15;
inline constexpr int kTolerance = 17;
inline constexpr int kSecurity = 18;
inline constexpr int kProfile = 26;
inline constexpr int kDefaultTolerance = 2;
}  // namespace face

/// A face's block of the SPF data.
namespace spf {
inline constexpr int kLength = 0;
inline constexpr int kCrc = 2;  ///< Over the samples.
inline constexpr int kSamples = 4;
inline constexpr int kSampleWordsSize = 8;  ///< In front of each sample's profile.
}  // namespace spf

/// The settings block, which follows the RAM code in the firmware part. It begins with copies of
/// the configuration table and the name table, and the channel and pulses of every face.
namespace settings {
inline constexpr int kSize = 4096;
inline constexpr int kFaceEntrySize = 3;
inline constexpr int kPulseRecordLength = 3841;
inline constexpr int kPulseRecordCrc = 3843;
inline constexpr int kPulseRecordBody = 3845;
inline constexpr int kPulseRecordUnprotected = 6;  ///< How many of its bytes the CRC leaves out.
inline constexpr int kPulseHighTime = 3852;
inline constexpr int kPulseLowTime = 3853;
inline constexpr int kPulseMultiplier = 3854;
inline constexpr int kInterfaceTable = 4048;  ///< A count, then codes of three letters.
}  // namespace settings

}  // namespace tessmark::zt
