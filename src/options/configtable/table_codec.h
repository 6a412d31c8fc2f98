#pragma once

#include "formats/checksum.h"
#include "options/configtable/settings_record.h"

/// The configuration table as bytes. It has one layout in a device's memory and in a dataset file.
namespace tessmark::zt {

/// The table holds some facts twice, and the two editors keep to different copies of them.
enum class TableSource { Device, File };

/// Whether the bytes begin as a configuration table does.
bool has_table_marker(ByteView table);
/// The length that the first bytes of a table claim for it. Throws OutOfRange for an absurd one.
std::int64_t claimed_table_length(ByteView start);

/// Splits the table that `bytes` begin with into its sections, and decodes them. Throws OutOfRange
/// when a length or a count does not fit, so a record that it gives can always be written back.
ZTSettingsRecord decode_table(ByteView bytes, TableSource source);

/// Whether a face belongs to no channel of the table.
bool has_stray_face(const ZTSettingsRecord& record);

/// Puts the decoded fields back into the sections. Throws Overflow, and changes nothing, when a
/// value does not fit its bytes.
void write_back_table(ZTSettingsRecord& record, TableSource source);

/// The three sections in a row, with the CRCs of the header and of every face record renewed.
Bytes sealed_table(const ZTSettingsRecord& record, const Global::CrcRegister& crc);

/// An ID-003 number and a value as that protocol sends them: "61 32 01" for 0x61 and 500.
QString id003_value_text(std::uint8_t number, std::int64_t value);

}  // namespace tessmark::zt
