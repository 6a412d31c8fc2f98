#include <QTreeWidget>

#include "options/channeltree/entries.h"
#include "options/configtable/table_codec.h"
#include "options/settings/field_rules.h"
#include "options/settings/model_blocks.h"
#include "options/settings/option_layout.h"
#include "options/settings/option_update.h"
#include "options/settings/option_visibility.h"
#include "options/settings/ui/settings_form.h"
#include "services/texts.h"
#include "simulator/samples/samples.h"
#include "support/sandbox.h"
#include "support/scripted_prompts.h"
#include "support/user.h"

namespace tessmark::zt {
namespace {

using testing::ElementsAre;

class TableRules : public testing::Test {
protected:
    static Bytes table(std::uint32_t multiplier = 1) {
        return sim::samples::czt(sim::Model::ZT30, {.multiplier = multiplier});
    }

    /// Makes the record a device's, with a block and an image of zeros.
    void make_device(const QString& model, int firmware) {
        record.ModelText = model;
        record.InterfaceCodes = {"GXP", "CCT"};
        record.InterfaceBlock.assign(128, 0);
        record.OptionImage.assign(448, 0);
        state = {};
        state.target = {"GXP", model, firmware};
        state.checked_interface = "GXP";
    }

    void read_and_write() {
        decode_options(record, state);
        encode_options(record, state, crc);
    }

    test::Sandbox sandbox;
    test::ScriptedPrompts prompts;
    LanguageObject language{sandbox.places().program, "en"};
    Global::CrcRegister crc = *Global::LoadCrcTable(sandbox.places().program, prompts);
    ZTSettingsRecord record = decode_table(table(), TableSource::Device);
    OptionState state;
};

TEST_F(TableRules, ATableThatDoesNotAddUpIsRefused) {
    const std::pair<int, Bytes> damages[] = {
        {7, {100, 0, 0, 0}},             // A header too short for its fields.
        {11, {10, 0, 0, 0}},             // Names that end before they begin.
        {15, {0xFF, 0xFF, 0xFF, 0xFF}},  // Erased memory.
        {15, {0, 0, 1, 0}},              // Longer than what there is.
        {22, {18, 0}},                   // Face records without room for their fields.
        {29, {200}},                     // More faces than names and records.
        {38, {0, 0, 0}},                 // Full values, which this header has no room for.
        {41, {17}},
        {90, {4}},
        {335 + 5, {255}},  // A name that runs out of its section.
    };
    for (const auto& [offset, bytes] : damages) {
        Bytes damaged = table();
        ByteEditor(damaged).set_bytes(offset, bytes);
        EXPECT_THROW(decode_table(damaged, TableSource::Device), RuntimeError) << offset;
    }
}

TEST_F(TableRules, EachEditorKeepsToItsOwnFaceCountAndBlanks) {
    Bytes bytes = table(0);
    bytes[19] = 2;
    ZTSettingsRecord file = decode_table(bytes, TableSource::File);
    record = decode_table(bytes, TableSource::Device);
    EXPECT_EQ(file.FaceCount(), 2);
    EXPECT_EQ(record.FaceCount(), 8);

    record.ChannelCountry[1] = "GB";
    record.CctChannelCode[1].clear();
    write_back_table(record, TableSource::Device);
    write_back_table(file, TableSource::File);
    EXPECT_EQ(ByteView(record.SectionA).text(566, 3), "\xFF\xFF\xFF");
    EXPECT_EQ(ByteView(record.SectionA).text(113, 7), std::string(7, '\0'));
    EXPECT_EQ(ByteView(file.SectionA).text(113, 7), std::string(7, ' '));

    const Bytes before = record.SectionA;
    record.ChannelValue[0] = 77;
    record.MdbMultiplier = 65536;
    EXPECT_THROW(write_back_table(record, TableSource::Device), RuntimeError);
    EXPECT_EQ(record.SectionA, before);
}

TEST_F(TableRules, Id003ValuesAreRoundedToEven) {
    for (const auto& [value, text] : {std::pair{15, "61 0F 00"},
                                      {500, "61 32 01"},
                                      {1005, "61 64 01"},
                                      {125, "61 0C 01"},
                                      {135, "61 0E 01"},
                                      {1050, "61 0A 02"}}) {
        EXPECT_EQ(id003_value_text(0x61, value), text);
    }
}

TEST_F(TableRules, DenominationsAreTestedAfterRounding) {
    record = decode_table(table(0), TableSource::Device);
    Entries entries(record, kDeviceEditor, prompts);
    struct Case {
        const char* text;
        Trigger trigger;
        int stored;
        const char* message;
    };
    for (const auto& [text, trigger, stored, message] : {
             Case{"2.5", Trigger::Enter, 2, ""},
             {"3.5", Trigger::Leave, 4, ""},
             {"0.4", Trigger::Enter, 4, "0.4 is out of range. Range is [1, 2147483647]"},
             {"-5", Trigger::Enter, 4, "-5 is out of range. Range is [1, 2147483647]"},
             {"1e300", Trigger::Enter, 4, "1e300 is out of range. Range is [1, 2147483647]"},
             {"12abc", Trigger::Leave, 4, "12abc is not a valid value."},
             {"3e8", Trigger::Leave, 4, "3e8 is out of range. Range is [1, 268435455]"},
             {"20", Trigger::Enter, 4,
              "Channel 3 has the same denomination! Do you wish to proceed?"},
             {"3e8", Trigger::Enter, 300000000, ""},
         }) {
        prompts.messages.clear();
        entries.denomination(1, text, trigger);
        EXPECT_EQ(record.ChannelValue[0], stored) << text;
        EXPECT_EQ(prompts.said().join('|'), message);
    }
}

TEST_F(TableRules, TheTwoEditorsHaveTheirOwnLimits) {
    Entries device(record, kDeviceEditor, prompts);
    Entries file(record, kFileEditor, prompts);
    EXPECT_FALSE(file.cct_cell(0, 1, "256"));
    EXPECT_TRUE(device.cct_cell(0, 1, "64999"));
    EXPECT_TRUE(device.cct_cell(0, 1, "64999.6"));
    EXPECT_FALSE(device.cct_cell(0, 2, "-1"));
    EXPECT_EQ(record.CctMultiplier[0], 64999);
    EXPECT_TRUE(file.mdb_cell(0, "9999"));
    EXPECT_FALSE(file.mdb_cell(1, "10000"));
    EXPECT_EQ(record.MdbCountryCode, "1978");
    EXPECT_FALSE(device.multiplier("256"));
    EXPECT_TRUE(file.multiplier("256"));
    EXPECT_FALSE(file.multiplier("0.4"));
    EXPECT_EQ(device.pulses(1, "65536", Trigger::Enter).new_text, "100");
    EXPECT_FALSE(file.pulses(1, "abc", Trigger::Leave).takes_focus);
    EXPECT_FALSE(file.pulses(1, "", Trigger::Leave).stored);
    EXPECT_THAT(
        prompts.said(),
        ElementsAre("256 is not a valid value setting", "64999.6 is not a valid value setting.",
                    "-1 is not a valid value setting.", "9999 is not a valid value setting.",
                    "10000 is not a valid value setting", "Please enter a valid value [1,255].",
                    "Max mutiplier is 16777215",
                    "65536 is out of range. Pulses must be between 1 and 65535",
                    "abc is not a valid pulse value"));
}

TEST_F(TableRules, OptionsAppearWithTheirInterfaceModelAndFirmware) {
    struct Case {
        Option option;
        Target shown;
        Target hidden;
    };
    for (const auto& [option, shown, hidden] : {
             Case{Option::DESActive, {"CCT", "ZR5", 329}, {"CCT", "ZR5", 328}},
             {Option::DESActive, {"CC1", "ZT30", 406}, {"CCT", "ZR800", 408}},
             {Option::DisEscrowRejDet, {"GXP", "ZT60", 407}, {"GXP", "ZT60", 406}},
             {Option::SingleLineInhibit, {"PL1", "ZT60", 406}, {"PL1", "ZT120", 406}},
             {Option::MDBEscrowTimeout, {"MDB", "ZT30", 405}, {"MDB", "ZT30", 404}},
             {Option::SIOSerialOut, {"SIO", "ZR60", 324}, {"SIO", "ZR60", 323}},
             {Option::PSUMonitor, {"GXP", "ZR61", 324}, {"GXP", "ZT30", 404}},
             {Option::LowPower, {"SP4", "ZR60", 330}, {"PL1", "ZR800", 408}},
             {Option::CC2Custom, {"SP2", "ZR61", 330}, {"SP2", "ZR5", 330}},
             {Option::Baud, {"CCN", "ZT30", 408}, {"ID3", "ZT30", 408}},
         }) {
        state.target = shown;
        EXPECT_TRUE(is_shown(option, state)) << static_cast<int>(option);
        state.target = hidden;
        EXPECT_FALSE(is_shown(option, state)) << static_cast<int>(option);
    }

    for (const Option option : {Option::Baud, Option::EscrowTimeout, Option::MDBEscrow,
                                Option::CctPlain, Option::Cct8Bit}) {
        state.set(option, true);
    }
    ShowInterfaceOptions(state, "CCT");
    EXPECT_FALSE(state.checked(Option::Baud));
    EXPECT_TRUE(state.checked(Option::EscrowTimeout) && state.checked(Option::Cct8Bit));
    ShowInterfaceOptions(state, "GXP");
    EXPECT_FALSE(state.checked(Option::EscrowTimeout) || state.checked(Option::Cct8Bit));
    EXPECT_TRUE(state.checked(Option::MDBEscrow) && state.checked(Option::CctEncrypted));
}

TEST_F(TableRules, StoredOptionsGoBackInTheirUsualForm) {
    struct Case {
        const char* model;
        int firmware;
        int offset;
        int read;
        int written;
    };
    for (const auto& [model, firmware, offset, read, written] : {
             Case{"ZT30", 408, 27, 0xF3, 0x02},
             {"ZT30", 408, 27, 0x05, 0x05},
             {"ZT30", 408, 34, 0x01, 0x14},
             {"ZT30", 408, 39, 0x05, 0x01},
             {"ZT30", 408, 9, 0xFF, 0xFF},  // A key byte that is no digit.
             {"ZT30", 408, 51, 0x27, 0x27},
             {"ZT30", 408, 443, 0x03, 0x02},
             {"ZT30", 408, 443, 0x08, 0x08},
             {"ZR800", 408, 443, 0x12, 0x02},
             {"ZR60", 330, 54, 0xFF, 0xFF},
             {"ZR5", 323, 54, 0xFF, 0xDE},
             {"ZT60", 408, 54, 0xFF, 0xE4},
         }) {
        make_device(model, firmware);
        record.OptionImage[offset] = read;
        read_and_write();
        EXPECT_EQ(record.OptionImage[offset], written) << model << " byte " << offset;
    }

    record.InterfaceBlock[19] = 2;
    record.InterfaceBlock[26] = 2;
    read_and_write();
    EXPECT_EQ(record.InterfaceBlock[19], 2);
    EXPECT_EQ(record.InterfaceBlock[26], 0);
    record.InterfaceBlock[19] = 3;
    EXPECT_THROW(decode_options(record, state), RuntimeError);
}

TEST_F(TableRules, TheUpdateFileHasItsHeaderTheOptionsAndTheTable) {
    make_device("ZT30", 408);
    const Bytes file = option_update_file(Bytes{1, 2, 4}, 17, record, crc);
    Bytes header{'P', 'R', 'V', 2, 8, 17, 0x30, 0, 0, 0, 3, 0, 0x20, 0, 0, 0, 7, 0, 0, 0x30, 0};
    header.resize(128);
    header[62] = 0x10;
    EXPECT_EQ(ByteView(file).slice(0, 128).to_bytes(), header);
    EXPECT_EQ(ByteView(file).from(128 + 3 + 4096).to_bytes(),
              sim::copy_of(sim::cut(table(), 0, 8192)));
    EXPECT_THROW(option_update_file(Bytes(32769), 17, record, crc), RuntimeError);
    EXPECT_EQ(option_update_program("ZR5", 35), "");
}

TEST_F(TableRules, FirmwareTextsAreSplitByFamily) {
    EXPECT_EQ(parse_firmware_text("ZR5X32704GXP040").shown, "ZR5 3.27 04GX P04 ");
    EXPECT_EQ(parse_firmware_text("zr6133004GXP040").shown, "zr61 3.30 04GX P04 ");
    EXPECT_EQ(parse_firmware_text("ZT00604101507000").shown, "ZT0060 4.10 1507 000 ");
    EXPECT_EQ(parse_firmware_text("ZT00604101507000").number, 410);
}

TEST_F(TableRules, StatisticsAreUnsignedInEitherOrder) {
    Bytes block(81);
    ByteEditor(block).set_bytes(1, Bytes{0xFF, 0, 0, 1});
    ByteEditor(block).set_bytes(79, Bytes{1, 2});
    QTreeWidget list;
    list.setColumnCount(2);
    const auto row = [&](int index) {
        return list.topLevelItem(index)->text(0) + '=' + list.topLevelItem(index)->text(1);
    };
    FormatStatData(block, &list, false);
    EXPECT_EQ(row(0), "Total Notes in=4278190081");
    EXPECT_EQ(row(20), "Total Jams=258");
    FormatStatData(block, &list, true);
    ASSERT_EQ(list.topLevelItemCount(), 23);
    EXPECT_EQ(row(16), "Channel 16=0");
    EXPECT_EQ(row(20), "Total Jams=513");
    EXPECT_EQ(row(22), "Stacker Count=0");
}

}  // namespace
}  // namespace tessmark::zt
