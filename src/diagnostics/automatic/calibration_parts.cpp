#include "diagnostics/automatic/calibration_parts.h"

#include "services/port_reason.h"
#include "services/texts.h"

namespace tessmark::diagnostics {
namespace {

using Parts = std::array<Bytes, 2>;

/// The second part holds a clear and a detect level for each of these.
constexpr int kFirstPositionRecord = 14;
constexpr int kPositionRecords = 5;
constexpr int kClearValue = 4;
constexpr int kDetectValue = 5;

constexpr int kGroupSize = 26;
constexpr std::array kValueOfGroup{2, 0, 1, 3};
constexpr int kUnused = -1;
constexpr std::array kRecordOfPlace{0,       4,       1,  5,  3,  7,  2,       6,
                                    9,       11,      8,  10, 12, 13, kUnused, kUnused,
                                    kUnused, kUnused, 14, 15, 16, 17, 18};

/// The last record takes three bytes from behind the groups, and shows them from this column on.
constexpr int kLastRecordOffset = 114;
constexpr std::array kLastRecordValues{7, 0, 1};
constexpr int kLastRecordColumn = 4;
constexpr int kClearColumn = 5;
constexpr int kHighestKindWithValues = 9;

std::optional<Parts> read_parts(Session& session) {
    const PortGuard port = session.open_port();
    if (!port) {
        session.prompts().fail(
            with_port_reason(GetString(Text::ErrorOpeningCommnuicationPort), session.ComPort));
        return std::nullopt;
    }
    if (!session.commands().sync()) {
        session.prompts().warn(GetString(Text::NoReplyToSync));
        return std::nullopt;
    }
    Parts parts;
    for (const std::uint8_t part : {0, 1}) {
        const GxpReply reply =
            session.commands().send_command(gxp::Function::CalibrationData, {part});
        if (!reply.ok()) {
            session.prompts().warn(GetString(Text::NonOkCalibrationData));
            return std::nullopt;
        }
        parts[part] = reply.data().to_bytes();
    }
    return parts;
}

void take(std::uint8_t& value, ByteView part, int offset) {
    if (part.holds(offset, 1)) {
        value = part[offset];
    }
}

void set_cell(Table& table, const SensorValueRecord& record, int column, const QString& text) {
    const auto row = std::find_if(table.begin(), table.end(), [&](const QStringList& cells) {
        return cells.value(0) == record.name;
    });
    if (row == table.end()) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    row->resize(std::max<qsizetype>(row->size(), column + 1));
    (*row)[column] = text;
}

}  // namespace

bool GetCalParts(Session& session) {
    return read_parts(session).has_value();
}

void GetCalValues(Session& session, SensorLayout& layout) {
    if (const auto parts = read_parts(session)) {
        DecodeCalArray(parts->front(), parts->back(), layout);
    }
}

void DecodeCalArray(ByteView /*part0*/, ByteView part1, SensorLayout& layout) {
    const auto entries = std::ssize(layout.SensorTable) - kFirstPositionRecord;
    for (int k = 0; k < kPositionRecords && k < entries; ++k) {
        SensorDescriptor& sensor = layout.SensorTable[kFirstPositionRecord + k];
        take(sensor.Clear, part1, 2 * k);
        take(sensor.Detect, part1, 2 * k + 1);
    }
}

void DecodeCalBytes(ByteView part0, ByteView part1, SensorValueTable& records) {
    for (int group = 0; group < std::ssize(kValueOfGroup); ++group) {
        for (int place = 0; place < std::ssize(kRecordOfPlace); ++place) {
            if (const int record = kRecordOfPlace[place]; record != kUnused) {
                take(records[record].values[kValueOfGroup[group]], part0,
                     group * kGroupSize + place);
            }
        }
    }
    for (int k = 0; k < std::ssize(kLastRecordValues); ++k) {
        take(records.back().values[kLastRecordValues[k]], part0, kLastRecordOffset + k);
    }
    for (int k = 0; k < kPositionRecords; ++k) {
        auto& values = records[kFirstPositionRecord + k].values;
        take(values[kClearValue], part1, 2 * k);
        take(values[kDetectValue], part1, 2 * k + 1);
    }
}

void FillSensorList(const SensorValueTable& records, Table& test_list, Table& list) {
    for (std::size_t number = 0; number < test_list.size(); ++number) {
        const SensorValueRecord& record = records.at(number);
        const bool has_values = record.kind <= kHighestKindWithValues;
        for (int value = 0; value < std::ssize(kValueOfGroup); ++value) {
            set_cell(list, record, value + 1,
                     has_values ? QString::number(record.values[value]) : "-");
        }
    }
    for (int k = 0; k < kPositionRecords; ++k) {
        const SensorValueRecord& record = records[kFirstPositionRecord + k];
        set_cell(test_list, record, kClearColumn, QString::number(record.values[kClearValue]));
        set_cell(test_list, record, kClearColumn + 1, QString::number(record.values[kDetectValue]));
    }
    for (int k = 0; k < std::ssize(kLastRecordValues); ++k) {
        set_cell(list, records.back(), kLastRecordColumn + k,
                 QString::number(records.back().values[kLastRecordValues[k]]));
    }
}

}  // namespace tessmark::diagnostics
