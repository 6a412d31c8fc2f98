#pragma once

#include <optional>

#include "formats/checksum.h"
#include "gxphost/download_watcher.h"
#include "options/settings/device_read.h"

/// A device takes changed settings only as a download: the maker's option-update program for its
/// model, followed by the options and the whole configuration table.
namespace tessmark::zt {

/// The file of the program for that hardware, beside our own. Empty when there is none.
QString option_update_program(const QString& model, std::uint8_t unit_code);

/// The download for a record whose fields are written back and whose options are sealed. Throws
/// Overflow for a program that is longer than a device has room for.
Bytes option_update_file(ByteView program, std::uint8_t unit_code, const ZTSettingsRecord& record,
                         const Global::CrcRegister& crc);

/// Encodes the settings, writes the EEPROM block of a ZR61 or ZR800 and starts the download, whose
/// block count it gives. Empty after a message when nothing was started; the port is then closed,
/// as it is when this throws. The caller holds the port lease.
std::optional<int> UpdateOptionChanges(Session& session, DeviceSettings device,
                                       const Global::CrcRegister& crc, DownloadWatcher& watcher,
                                       DownloadWatcher::Observer observer);

/// What a ZR61 or ZR800 already holds when the download that follows its EEPROM block fails.
std::optional<Text> written_before_download(const DeviceSettings& device);
/// The same as a line to add to a message, or nothing.
QString written_text(const DeviceSettings& device);

}  // namespace tessmark::zt
