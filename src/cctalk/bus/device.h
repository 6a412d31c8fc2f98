#pragma once

#include <array>
#include <memory>
#include <string>

#include <QString>

#include "base/bytes.h"
#include "cctalk/bus/codes.h"
#include "services/keys.h"

namespace tessmark::ccTalk {

class cctCommand;

template <class T>
using PerChannel = std::array<T, kChannelCount>;
template <class T>
using PerCurrency = std::array<T, kCurrencyCount>;

/// What the host knows of one device on the bus. Channel 1 is element 0.
struct cctDevice {
    /// Makes `data` the data of the next command.
    void set_data(ByteView data);
    ByteView data() const { return ByteView(ModData).slice(0, ModDataLen); }
    /// Whether its packets end in the 8-bit checksum, and not in a CRC.
    bool uses_checksum() const { return Checksum8bit && !Encrypted; }
    /// A command object for the record's holder, made at first use.
    ccTalk::cctCommand& cctCommand();

    // How to reach it.
    std::uint8_t Address = 0;
    std::uint8_t HostAddress = 0;
    bool Active = false;  ///< It answered the simple poll.
    bool Checksum8bit = false;
    bool Encrypted = false;
    QString Key;  ///< The BNV key, as up to six decimal digits.
    bool DESEncrypted = false;
    DesKey DESKey{};
    std::uint8_t RetryCount = 0;  ///< The most tries of a command; 0 counts as 1.
    bool LogFileActive = false;
    QString LogFilePath;

    // The next command.
    Header NextCommand{};
    std::uint8_t ModDataLen = 0;
    std::array<std::uint8_t, 256> ModData{};

    // What it says of itself.
    /// The category in the traffic lines. Like the rest of those lines it is the protocol's own
    /// English in every language: first a fixed name, then the text that the device reports.
    QString CatID;
    /// The fixed name of the category in the chosen language, for the window's own lines.
    QString CatName;
    QString TypeName;
    std::int32_t serialNumber = 0;
    QString CommsRev;
    QString CurrencyRev;
    QString CurrencyShort;

    PerChannel<std::string> ChannelData;
    PerChannel<std::string> Scode;
    PerChannel<std::int32_t> StValue{};
    PerChannel<double> RealValue{};
    PerChannel<bool> ChannelUsed{};

    PerCurrency<std::string> ShortCodes;
    PerCurrency<std::int32_t> CcodeMul{};
    PerCurrency<std::int16_t> CcodeDec{};
    PerCurrency<std::uint8_t> MaskByteLow{};
    PerCurrency<std::uint8_t> MaskByeHigh{};
    PerCurrency<std::int32_t> CountryTotals{};

    /// As last sent. A set bit enables its channel.
    std::uint8_t InhibitMaskLow = 0;
    std::uint8_t InhibitMaskHigh = 0;

    std::uint8_t LastEventNo = 0;
    bool ResetSeen = false;

    std::shared_ptr<ccTalk::cctCommand> command_object;
};

/// The devices of a whole bus.
struct cctBus {
    std::array<std::uint8_t, 256> DeviceAddress{};
    std::uint8_t DeviceTypes = 0;
    std::uint8_t NumberOfDevices = 0;
    std::array<std::uint8_t, 256> EncryptedAddress{};
    std::uint8_t EncryptedDevices = 0;
};

}  // namespace tessmark::ccTalk
