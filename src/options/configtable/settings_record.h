#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QStringList>

#include "base/bytes.h"

namespace tessmark::zt {

inline constexpr int kChannels = 16;
inline constexpr int kCctCurrencies = 3;
inline constexpr int kId003Channels = 8;
inline constexpr int kCountryLength = 3;

/// Channel k is element k - 1.
template <class Value>
using PerChannel = std::array<Value, kChannels>;

struct ZTFaceEntry {
    QString FaceName;
    int Channel = 0;
    int Pulses = 0;
    int Security = 0;  ///< Anything but 0 inhibits the face.
};

/// A configuration table, from a device or from a dataset file, and what came with it.
///
/// The raw bytes are kept beside the decoded fields. The editors change the fields, and the writers
/// put them back into the bytes, so that whatever has no field leaves exactly as it came.
struct ZTSettingsRecord {
    Bytes SectionA;  ///< The header.
    Bytes SectionB;  ///< The dataset code and the names of the faces.
    Bytes SectionC;  ///< The face records.

    QString DatasetCode;
    std::vector<ZTFaceEntry> Faces;
    int FaceRecordSize = 0;

    int ChannelCount = 0;
    /// 0 when each channel has a full value and a country of its own.
    std::int32_t ValueMultiplier = 0;
    PerChannel<std::int32_t> ChannelValue{};
    PerChannel<QString> ChannelCountry;
    PerChannel<std::uint8_t> ChannelStatus{};

    int CctCurrencyCount = 0;
    std::array<QString, kCctCurrencies> CctCurrency;
    std::array<int, kCctCurrencies> CctMultiplier{};
    std::array<int, kCctCurrencies> CctDecimalPlaces{};
    PerChannel<QString> CctChannelCode;

    QString MdbCountryCode;  ///< Four hexadecimal digits.
    int MdbMultiplier = 0;
    int MdbDecimalPlaces = 0;

    QString Id003Country;
    // Only the first kId003Channels are stored, but a channel that moves takes its own along.
    PerChannel<std::uint8_t> Id003Number{};
    PerChannel<QString> Id003ValueText;

    QStringList InterfaceCodes;

    // Of a device only.
    std::uint32_t ConfigTableAddress = 0;
    QString ModelText;
    QStringList InterfaceTexts;
    QString InterfaceCode;
    Bytes InterfaceBlock;
    Bytes OptionImage;
    std::uint8_t CctSecurityLevel = 0;
    /// A position among the used channels, counted from 1, and not a channel number. 0 for none.
    std::uint8_t LedgerBoxChannel = 0;

    // Of a file only.
    Bytes FilePrefix;  ///< The download header and the firmware.
    Bytes FileTail;
    QString FileVersion;
    std::uint8_t FilePulseHigh = 0;
    std::uint8_t FilePulseLow = 0;
    std::uint8_t FilePulseMultiplier = 0;

    int FaceCount() const { return static_cast<int>(Faces.size()); }
    std::int64_t TableLength() const {
        return std::ssize(SectionA) + std::ssize(SectionB) + std::ssize(SectionC);
    }

    /// Null for a channel without faces.
    const ZTFaceEntry* first_face(int channel) const;
    bool ChannelUsed(int channel) const { return first_face(channel) != nullptr; }
    /// In ascending order.
    std::vector<int> used_channels() const;
    /// The value of the channel with the multiplier applied.
    std::int64_t real_value(int channel) const;
};

}  // namespace tessmark::zt
