#pragma once

#include <array>

#include "diagnostics/automatic/sensor_table.h"
#include "diagnostics/calibration_export.h"
#include "gxphost/session.h"

/// The sync hardware also hands out its calibration in two parts. The device check only makes sure
/// that they can be read; no window decodes them yet.
namespace tessmark::diagnostics {

struct SensorValueRecord {
    QString name;
    std::int16_t kind = 0;
    std::array<std::uint8_t, 8> values{};
};

using SensorValueTable = std::array<SensorValueRecord, 20>;

/// Whether both parts can be read. A failure is reported.
bool GetCalParts(Session& session);
/// Reads both parts and passes them to DecodeCalArray.
void GetCalValues(Session& session, SensorLayout& layout);

// These two pass over any byte or entry that does not exist.
void DecodeCalArray(ByteView part0, ByteView part1, SensorLayout& layout);
void DecodeCalBytes(ByteView part0, ByteView part1, SensorValueTable& records);

/// Writes the records' values into the rows that bear their names, taking as many records as
/// `test_list` has rows. Throws OutOfRange when a row is missing.
void FillSensorList(const SensorValueTable& records, Table& test_list, Table& list);

}  // namespace tessmark::diagnostics
