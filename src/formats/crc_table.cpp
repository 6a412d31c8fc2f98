#include "formats/crc_table.h"

#include <sstream>
#include <string>

#include "base/runtime_error.h"
#include "formats/latin1.h"
#include "services/files.h"

namespace tessmark {
namespace {

std::uint8_t read_line_as_byte(std::istream& lines) {
    std::string line;
    if (!std::getline(lines, line)) {
        throw RuntimeError(ErrorNumber::InputPastEnd);
    }
    std::erase(line, '\r');
    line = latin1::trimmed(line);
    return line.empty() ? 0 : narrow<std::uint8_t>(latin1::hex_value(line));
}

Crc16Table read_table(const QString& path) {
    const Bytes file = read_file(path);
    std::istringstream lines(std::string(file.begin(), file.end()));
    Crc16Table table{};
    for (std::uint16_t& entry : table) {
        const std::uint8_t high = read_line_as_byte(lines);
        entry = static_cast<std::uint16_t>(high << 8 | read_line_as_byte(lines));
    }
    return table;
}

}  // namespace

CrcTable::CrcTable(const QString& path) {
    tables_[0] = read_table(path);
    const Crc16Table& table = tables_[0];
    for (unsigned index = 0; index < table.size(); ++index) {
        const unsigned higher_bits = index & (index - 1);
        linear_ = linear_ && table[index] == (table[higher_bits] ^ table[index ^ higher_bits]);
        for (int zeros = 1; zeros < kStride; ++zeros) {
            tables_[zeros][index] = crc16_step(table, tables_[zeros - 1][index], 0);
        }
    }
}

std::uint16_t CrcTable::crc(ByteView bytes, std::uint16_t seed) const {
    std::int64_t done = 0;
    for (; linear_ && done + kStride <= bytes.length(); done += kStride) {
        const std::uint8_t* const run = bytes.data() + done;
        seed = tables_[7][run[0] ^ seed >> 8] ^ tables_[6][run[1] ^ (seed & 0xFF)] ^
               tables_[5][run[2]] ^ tables_[4][run[3]] ^ tables_[3][run[4]] ^ tables_[2][run[5]] ^
               tables_[1][run[6]] ^ tables_[0][run[7]];
    }
    return crc16(tables_[0], bytes.from(done), seed);
}

}  // namespace tessmark
