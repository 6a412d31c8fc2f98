#include "cctalk/bus/command_table.h"

#include <algorithm>

#include "services/files.h"

namespace tessmark::ccTalk {
namespace {

constexpr std::uint8_t kPresetData = 255;
constexpr std::uint8_t kHopperEnableCode = 165;

std::uint8_t byte_of(const QString& field) {
    return round_to<std::uint8_t>(leading_number(field));
}

cctCommand command_of(const CsvFields& fields) {
    const auto& [header, name, category, data_length, reply_length, remark] = fields;
    cctCommand command{.header = Header{byte_of(header)},
                       .CommandName = name,
                       .Cat = category,
                       .dataLength = byte_of(data_length),
                       .ReplyDataLength = byte_of(reply_length)};
    ByteEditor(command.DataToSend).fill(0, command.dataLength, kPresetData);
    if (command.header == Header::EnableHopper) {
        command.DataToSend[0] = kHopperEnableCode;
    } else if (command.header == Header::RouteBill) {
        command.DataToSend[0] = static_cast<std::uint8_t>(Route::Stack);
    }
    return command;
}

}  // namespace

void SplitCsvLine(const QString& line, CsvFields& fields) {
    QStringList pieces = line.split(',');
    pieces.removeLast();
    if (pieces.size() > std::ssize(fields)) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    std::copy(pieces.begin(), pieces.end(), fields.begin());
}

void LoadCommandTable(CommandTable& table, const QString& path) {
    CsvFields fields;
    for (const QString& line : Global::Utf8ToText(read_file(path)).split('\n')) {
        if (!line.trimmed().isEmpty()) {
            SplitCsvLine(line, fields);
            table.push_back(command_of(fields));
        }
    }
}

}  // namespace tessmark::ccTalk
