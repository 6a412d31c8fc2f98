#include "formats/checksum.h"

#include <QDir>

#include "base/runtime_error.h"
#include "services/prompts.h"
#include "services/texts.h"

namespace tessmark {

mCheckSum::mCheckSum(const QString& program_folder)
    : path_(QDir(program_folder).filePath("table.crc")) {}

void mCheckSum::UpdateCRC(ByteView bytes, std::uint16_t& crc) {
    if (bytes.empty()) {
        return;
    }
    if (!table_) {
        table_.emplace(path_);
    }
    crc = table_->crc(bytes, crc);
}

std::uint16_t mCheckSum::CalcCRC(ByteView bytes, std::int64_t start, std::int64_t count) {
    if (count == 0) {
        count = bytes.length() - start;
    }
    std::uint16_t crc = kCrcSeed;
    if (count > 0) {
        UpdateCRC(bytes.slice(start, count), crc);
    }
    return crc;
}

std::optional<Global::CrcRegister> Global::LoadCrcTable(const QString& program_folder,
                                                        Prompts& prompts) {
    try {
        return CrcRegister(CrcTable(QDir(program_folder).filePath("tables.crc")));
    } catch (const RuntimeError&) {
        prompts.fail(GetString(Text::ErrorOpeningCrcTables));
        return std::nullopt;
    }
}

}  // namespace tessmark
