#pragma once

#include <optional>

#include "formats/checksum.h"
#include "options/configtable/settings_record.h"
#include "services/prompts.h"

/// A ZT dataset file: a download header, the firmware, a configuration table and the note data.
namespace tessmark::zt {

/// Empty, after a message, for a file of another kind. Throws RuntimeError for one that cannot be
/// read or is cut short. No checksum is verified.
std::optional<ZTSettingsRecord> LoadZTFileData(const QString& path, Prompts& prompts);

/// Whether the file is of a version that lists the interfaces of its firmware.
bool lists_interfaces(const ZTSettingsRecord& record);
/// Whether the file has parameters for the interface. An old one counts as having them for all.
bool offers_interface(const ZTSettingsRecord& record, const QString& code);
/// Whether the file has pulse settings, and they are in use.
bool offers_pulses(const ZTSettingsRecord& record);

/// Puts the decoded fields back into the parts of the file. Throws Overflow, and changes nothing,
/// when a value does not fit its bytes.
void write_back_file(ZTSettingsRecord& record);

/// The parts in a row, with every CRC renewed.
Bytes sealed_file(const ZTSettingsRecord& record, const Global::CrcRegister& crc);

}  // namespace tessmark::zt
