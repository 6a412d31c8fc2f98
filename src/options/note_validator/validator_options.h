#pragma once

#include <optional>

#include "gxphost/key_area.h"
#include "options/note_validator/face_table.h"
#include "options/note_validator/features.h"
#include "options/note_validator/option_layout.h"
#include "services/keys.h"

namespace tessmark::zr {

inline constexpr std::uint8_t kDefaultCcTalkAddress = 40;

enum class Checksum { Simple, Crc };

/// What the user edits. Numbers stay as they were typed until the record is built. An option that
/// the validator does not offer is off.
struct Entries {
    QString PulseLowTime;
    QString PulseHighTime;
    /// One of record::kQuenbyModes, which then takes the place of the low time.
    std::optional<std::uint8_t> quenby_mode;
    std::array<QString, kChannelCount> ValuePerChannel;
    QString ValueMultiplier;

    QString MDBCountryCode;
    QString MDBValueMultiplier;
    QString MDBDecimalPlaces;
    std::array<bool, kMdbOptionCount> MDBOptionBits{};

    std::array<int, kCurrencyCount> CurrencyMultipliers{};
    std::array<int, kCurrencyCount> CurrencyDecimals{};
    std::optional<Checksum> checksum;
    bool DesActive = false;
    QString CCNETCashboxRemoveTimeout;
    QString CCNETPartName;
    std::array<bool, 2> sio_options{};

    std::array<bool, kFlagCount> flags{};
    bool stacker_retry = false;
    bool no_gxp_escrow = false;
    HeadType head = HeadType::NotSet;
};

/// All that the editor knows of one validator.
struct ValidatorOptions {
    std::uint8_t NumberOfFaces() const { return OptionRecord[record::kNumberOfFaces]; }
    std::uint8_t MDBFeatureLevel() const { return OptionRecord[record::kMDBFeatureLevel]; }
    std::uint8_t CCTExtendedMode() const { return OptionRecord[record::kCCTExtendedMode]; }
    QString DatasetCode() const;
    const KeyArea& key_area() const { return firmware.is_newer() ? kNewerKeyArea : kOlderKeyArea; }

    // Who it was when it was read.
    QString ReadSerial;
    QString ReadDataset;
    QString ReadFirmware;

    Firmware firmware;
    Features has;
    std::uint32_t serial_number = 0;
    std::optional<std::uint8_t> gxp_address;

    // Its memory as it was read. Only the ccTalk texts of the channels are edited in place.
    Record OptionRecord{};
    MemoryBlock SettingsBlock{};
    std::uint8_t OptionFlags = 0;
    Bytes ChannelAreaRead;

    std::vector<Face> FaceTable;
    std::array<QString, kChannelCount> ChannelValueTexts;
    std::array<QString, kCurrencyCount> CurrencyTexts;

    /// Whether its interface needs an EEPROM that it does not have.
    bool lacks_eeprom = false;
    QString CcTalkKeyText;
    bool UserCodeSet = false;
    std::uint8_t CcTalkAddress = 0;
    tessmark::DesKey DesKey{};

    Entries entries;
};

/// Works out the features, the faces and the entries from the firmware and the memory.
void decode_memory(ValidatorOptions& options);
/// `default_code` stands for the key of a block that holds none.
void decode_key_block(ValidatorOptions& options, const EeBlock& block, const QString& default_code);
void decode_des_block(ValidatorOptions& options, const EeBlock& block);
void decode_sio_block(ValidatorOptions& options, const EeBlock& block);

/// The slots of `CurrencyTexts` that hold a currency.
std::vector<int> used_currencies(const ValidatorOptions& options);

}  // namespace tessmark::zr
