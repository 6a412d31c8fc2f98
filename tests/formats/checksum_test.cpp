#include <QFile>

#include "format_test.h"

namespace tessmark::test {
namespace {

class Checksum : public FormatTest {
protected:
    void replace_table(const QString& name, const std::string& text) {
        QFile::remove(sandbox.program_file(name));
        write_file_atomically(sandbox.program_file(name), bytes_of(text));
    }
};

TEST_F(Checksum, BothBuiltTablesGiveThePublishedCheckValue) {
    EXPECT_EQ(context.checksum().CalcCRC(bytes_of("123456789"), 0), 0xAEE7);

    auto crc = Global::LoadCrcTable(sandbox.places().program, prompts);
    ASSERT_TRUE(crc);
    for (const std::uint8_t byte : bytes_of("123456789")) {
        crc->CrcUpdate(byte);
    }
    EXPECT_EQ(crc->high_byte(), 0xAE);
    EXPECT_EQ(crc->low_byte(), 0xE7);
    EXPECT_EQ(crc->crc_of(noise(5003)), slow_crc(noise(5003)));
}

TEST_F(Checksum, CountsAreCheckedAndZeroRunsToTheEnd) {
    const Bytes bytes = noise(200);
    mCheckSum& checksum = context.checksum();
    for (int count = 1; count < 20; ++count) {
        EXPECT_EQ(checksum.CalcCRC(bytes, 3, count), slow_crc(part_of(bytes, 3, count)));
    }
    EXPECT_EQ(checksum.CalcCRC(bytes, 128, 0), slow_crc(part_of(bytes, 128, 72)));
    EXPECT_EQ(checksum.CalcCRC(bytes, 200, 0), 0xFFFF);
    EXPECT_EQ(checksum.CalcCRC(bytes, 10, -1), 0xFFFF);
    EXPECT_EQ(error_of([&] { checksum.CalcCRC(bytes, 128, 73); }), kOutOfRange);
}

TEST_F(Checksum, AFailedLoadIsRetriedAndTheFilesOwnNumbersAreUsed) {
    QFile::remove(sandbox.program_file("table.crc"));
    EXPECT_NE(error_of([&] { context.checksum().CalcCRC(noise(4), 0); }), 0);

    Crc16Table table{};
    table.fill(0xA500);
    std::string text;
    for (int entry = 0; entry < 256; ++entry) {
        text += "a5\r\n\r\n";
    }
    replace_table("table.crc", text + "ignored\n");
    EXPECT_EQ(context.checksum().CalcCRC(noise(16), 0), crc16(table, noise(16)));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Checksum, ABadTableIsReportedAndGivesNothingToSealWith) {
    const std::string lines(511, '\n');
    for (const std::string& text : {lines, lines + "100\n", lines + "x\n"}) {
        replace_table("tables.crc", text);
        EXPECT_FALSE(Global::LoadCrcTable(sandbox.places().program, prompts));
    }
    ASSERT_EQ(prompts.messages.size(), 3U);
    EXPECT_TRUE(prompts.has_said(Text::ErrorOpeningCrcTables));
    EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
}

}  // namespace
}  // namespace tessmark::test
