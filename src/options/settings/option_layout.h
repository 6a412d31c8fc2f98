#pragma once

#include "formats/checksum.h"
#include "options/settings/option_state.h"

/// Where a device keeps its options: in its interface block and in its option image.
namespace tessmark::zt {

/// The option image is these EEPROM blocks in a row.
inline constexpr int kFirstOptionBlock = 24;
inline constexpr int kOptionBlocks = 7;

/// Sets the options from the record's block and image, as far as `state.target` has them; the
/// others keep their state. Throws Overflow for a byte that its option cannot show.
void decode_options(ZTSettingsRecord& record, OptionState& state);

/// Writes the options and the checked interface into the record's block and image, and seals both.
/// Every other byte stays. Throws RuntimeError for a text that does not fit its bytes.
void encode_options(ZTSettingsRecord& record, OptionState& state, const Global::CrcRegister& crc);

struct SecurityList {
    QStringList entries;
    /// -1 for a stored level that the list does not have, which then stays as it is.
    int position = 0;
};

SecurityList FillCctSecurityList(const ZTSettingsRecord& record);
/// Stores the chosen level in the record. On a ZR800 the choice also decides on DES.
void SetCctSecurityLevel(ZTSettingsRecord& record, OptionState& state);

}  // namespace tessmark::zt
