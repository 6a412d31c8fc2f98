/*
 * Checks the rules behind the diagnostics without any window: drive limits, calibration verdicts,
 * frame checks, sensor names, index files and the judging of test replies. Most tests pass values
 * on either side of a limit to a function and compare the result. The reply tests go further: they
 * build raw bytes for a sensor layout, record them into a RunResults and read the verdict from
 * there or from the report's lamps. Calibration tests fill a layout in two steps, first the
 * indexes from an index file and then the values from the block they point into.
 */
#include <numeric>

#include "diagnostics/automatic/calibration_parts.h"
#include "diagnostics/automatic/calibration_values.h"
#include "diagnostics/automatic/diag_link.h"
#include "diagnostics/automatic/index_file.h"
#include "diagnostics/automatic/measurements.h"
#include "diagnostics/automatic/test_report.h"
#include "diagnostics/calibration_export.h"
#include "diagnostics/manual/calibration_data.h"
#include "diagnostics/manual/lens_response.h"
#include "diagnostics/manual/sensor.h"
#include "diagnostics/sensor_names.h"
#include "services/texts.h"
#include "support/languages.h"
#include "support/sandbox.h"
#include "support/scripted_prompts.h"
#include "support/small_disk.h"
#include "support/user.h"

namespace tessmark::diagnostics {
namespace {

using testing::ElementsAre;

TEST(LensRules, DriveAndPassLimits) {
    // Each row holds the working drive, its adjustment, and the full and half drive expected. 220
    // + 50 = 270 is cut to 254, and the half is taken of that. Halves round to the even number:
    // 101 gives 50 and 103 gives 52.
    for (const auto& [working, adjust, full, half] : std::vector<std::array<std::uint8_t, 4>>{
             {220, 50, 254, 127}, {101, 0, 101, 50}, {93, 10, 103, 52}}) {
        const Sensor sensor{.PWMAdjust = adjust, .WorkingPWM = working};
        EXPECT_EQ(full_drive(sensor), full);
        EXPECT_EQ(half_drive(sensor), half);
    }
    // The first reading must lie from 40 to 180 and the second must be at least 140; the failing
    // calls are one step outside each limit.
    EXPECT_TRUE(SensorPassed(40, 140) && SensorPassed(180, 255));
    EXPECT_FALSE(SensorPassed(39, 140) || SensorPassed(181, 140) || SensorPassed(100, 139));
}

TEST(CalibrationRules, AnExportedNameWithACommaStaysOneField) {
    const test::Sandbox sandbox;
    test::ScriptedPrompts prompts;
    prompts.paths = {sandbox.file("values.csv")};
    export_calibration(prompts, {{"X1 IR, Reflected", "200", "-"}, {"Say \"when\"", "7"}});
    // Quotes inside a name are doubled, and each field, the last one too, is followed by a comma
    // before the line end.
    EXPECT_EQ(test::read_text(sandbox.file("values.csv")),
              "\"X1 IR, Reflected\",200,-,\r\n\"Say \"\"when\"\"\",7,\r\n");
}

TEST(CalibrationExport, AFailureIsToldWhollyInTheChosenLanguage) {
    const test::Sandbox sandbox;
    // Declared after the sandbox so that it is destroyed first, since its directory lies inside
    // the sandbox.
    const test::SmallDisk disk(sandbox.file("disk"));
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting needs root";
    }
    disk.fill();
    const LanguageObject russian(sandbox.places().program, "ru");
    test::ScriptedPrompts prompts;
    const QString path = sandbox.file("disk/values.csv");
    prompts.paths = {path};
    // The disk is already full, so writing these 5000 characters has to fail.
    export_calibration(prompts, {{"X1", QString(5000, '9')}});
    ASSERT_TRUE(prompts.has_said(Text::CalibrationNotExported));
    EXPECT_TRUE(prompts.has_said(GetString(Text::ErrorFileAccess) + ": " + path + ": " +
                                 GetString(Text::DiskIsFull)));
    // No English word may be left, not even in the system's part of the message.
    EXPECT_THAT(test::english_words(prompts.said().join('\n')), testing::IsEmpty());
}

TEST(CalibrationRules, OnlyTheValuesThatCountFailASensor) {
    const auto passes = [](int slot, std::uint8_t paper, std::uint8_t initial,
                           std::uint8_t working) {
        return calibration_row(
                   slot,
                   {.InitPWM = initial, .PaperAch = paper, .PaperTgt = 5, .WorkingPWM = working})
            .passed;
    };
    // For an ordinary slot the paper and working values may go up to 250 and the initial one must
    // be at least 5. Slot 18 passes with both drives at 0, while slot 19 needs its initial value
    // but not its working one.
    EXPECT_TRUE(passes(0, 250, 5, 250));
    EXPECT_FALSE(passes(0, 251, 5, 5) || passes(0, 5, 4, 5) || passes(17, 5, 5, 251));
    EXPECT_TRUE(passes(18, 5, 0, 0) && passes(19, 5, 5, 0));
    EXPECT_FALSE(passes(19, 5, 0, 5));
}

TEST(DiagFrame, OnlyAWholeSoundFrameCarriesData) {
    // A frame is an address byte, the data length, a code, the data, and an XOR of the bytes
    // before it: 0x40 ^ 0x00 ^ 0x04 = 0x44.
    EXPECT_EQ(request_frame(0x40, DiagCommand::Reset, {}), (Bytes{0x40, 0x00, 0x04, 0x44}));
    EXPECT_EQ(decode_frame(Bytes{0x50, 0x01, 0x20, 0xFF, 0x8E}).Data, Bytes{0xFF});
    EXPECT_TRUE(decode_frame(Bytes{0x51, 0x00, 0x10, 0x41}).Valid);
    Bytes too_long(256);
    // Length and checksum agree here, as 252 + 4 = 256 and the zeros leave the XOR at 252, so it
    // is the size alone that is refused. The other frames have a wrong checksum, a length of 2
    // without data, and no bytes.
    too_long[1] = too_long[255] = 252;
    for (const Bytes& frame :
         {Bytes{0x50, 0x01, 0x20, 0xFF, 0x8F}, Bytes{0x50, 0x02, 0x20, 0x72}, Bytes{}, too_long}) {
        const DiagPacket packet = decode_frame(frame);
        EXPECT_FALSE(packet.Valid || packet.acknowledged() || !packet.Data.empty());
    }
}

TEST(DiagFrame, TheByteReceiverTakesOneReply) {
    DiagPacket reply;
    int closed = 0;
    // The leading 0x20 is skipped because it cannot start a frame, and the 0x50 in the data must
    // not start a new one. The last four bytes are a sound second frame, 0x50 ^ 0x10 = 0x40, yet
    // they neither replace the first nor close again.
    for (const std::uint8_t byte : {0x20, 0x50, 0x01, 0x20, 0x50, 0x21, 0x50, 0x00, 0x10, 0x40}) {
        CalIndex::ReceiveByte(byte, reply, [&] { ++closed; });
    }
    EXPECT_TRUE(reply.acknowledged());
    EXPECT_EQ(reply.Data, Bytes{0x50});
    EXPECT_EQ(closed, 1);
}

TEST(TestStatusTexts, NameOnlySensorsThatExist) {
    const test::Sandbox sandbox;
    const LanguageObject english(sandbox.places().program, "en");
    const SensorLayout layout = InitCalDataZR60Sync();
    // The high digit picks the test, 5 for position and 6 for lens, and the low digit counts the
    // sensors of that test from 0.
    EXPECT_EQ(CalIndex::DecodeTestStatus(0x55, layout), "Position sensor test: Rear One");
    EXPECT_EQ(CalIndex::DecodeTestStatus(0x60, layout), "Lens sensor test: X1 IR Reflected");
    // An unknown test, and numbers just past or well past the last sensor, give an empty text.
    for (const int status : {0x47, 0x56, 0x6F}) {
        EXPECT_EQ(CalIndex::DecodeTestStatus(status, layout), "");
    }
    EXPECT_EQ(CalIndex::DecodeTestStatus(0x60, {}), "");
}

TEST(SensorNames, StayAsTheTablesSpellThemInEnglishAndAreTranslatedElsewhere) {
    const test::Sandbox sandbox;
    QStringList names;
    for (const SensorLayout& layout :
         {InitCalDataZR5(), InitCalDataZR5Sync(), InitCalDataZR60(), InitCalDataZR60Sync()}) {
        for (const SensorDescriptor& sensor : layout.SensorTable) {
            // Unused entries of the table have no name and would break the comparison below.
            if (!sensor.SensorName.isEmpty()) {
                names << sensor.SensorName;
            }
        }
    }
    {
        // The block ends the English texts before the Russian ones are loaded; the names are
        // collected while English is in force.
        const LanguageObject english(sandbox.places().program, "en");
        for (int slot = 0; slot < kSensorSlots; ++slot) {
            for (const QString& name : make_sensor(slot).SensorName) {
                names << name;
            }
        }
        for (const QString& name : names) {
            EXPECT_EQ(shown_sensor_name(name), name);
        }
    }
    const LanguageObject russian(sandbox.places().program, "ru");
    for (const QString& name : names) {
        const QString shown = shown_sensor_name(name);
        EXPECT_NE(shown, name);
        EXPECT_FALSE(shown.contains("NLD")) << name.toStdString();
    }
    EXPECT_EQ(shown_sensor_name("X2 UV Through"), GetString(Text::SensorUvThrough).arg("X2"));
    EXPECT_EQ(shown_sensor_name("Lens 2 BT"), GetString(Text::LensNamed).arg("2 BT"));
    // A name that fits no known pattern is shown unchanged instead of being half translated.
    EXPECT_EQ(shown_sensor_name("X9 Sideways"), "X9 Sideways");
}

TEST(IndexFile, CountsExactLinesOnly) {
    SensorLayout layout = InitCalDataZR5();
    EXPECT_EQ(read_index_file(bytes_of("Start cal_index=001\r\n\r\nStart cal_index=0a0\r\n"
                                       "Start ADC_index=1FF\r\nStart clear_index=2x7\r\n"
                                       "Start detect_index=00A0\r\nstart detect_index=0A0\r\n"
                                       "Start init_gain1_index=0A0\r\nStacker up cal_index=0A0"),
                              layout),
              4);
    Bytes array(512);
    // Byte i of the block holds i + 7, cut to eight bits, so each value tells which index was
    // used.
    std::iota(array.begin(), array.end(), 7);
    FormatCalibrationData(array, layout);
    const SensorDescriptor& start = layout.SensorTable.at(14);
    // The later cal_index wins: 0x0A0 is 160 and gives 167. 0x1FF is 511, and 518 wraps to 6.
    // "2x7" is read as far as the 2 and gives 9. Neither detect line is taken, one for its four
    // digits and one for its small letter, so index 0 gives 7.
    EXPECT_THAT((Bytes{start.PaperTgt, start.ADC, start.Clear, start.Detect, start.InitGain1}),
                ElementsAre(167, 6, 9, 7, 0));
    EXPECT_THROW(read_index_file(bytes_of("ab\r\n"), layout), RuntimeError);
}

TEST(CalibrationValues, GainStagesRoundToEven) {
    // With both gains at 0 the total is still 1, not 0.
    EXPECT_THAT((std::array{rounded_total_gain(0, 0), rounded_total_gain(255, 255),
                            rounded_total_gain(192, 0), rounded_total_gain(64, 0)}),
                ElementsAre(1, 255, 38, 14));
}

TEST(CalibrationValues, ADriveLevelThatTheIndexFileLacksIsNoPass) {
    // The ZR5 needs a drive index for 16 entries. With 15 the block still holds good values
    // throughout, but the verdict stays NotTested.
    for (const int sensors_in_file : {15, 16}) {
        SensorLayout layout = InitCalDataZR5();
        for (int entry = 0; entry < sensors_in_file; ++entry) {
            const QString line = layout.SensorTable[entry].SensorName + " working_pwm_index=000";
            // Each call reads one line, and the layout keeps the indexes of the calls before it.
            read_index_file(bytes_of(line.toStdString()), layout);
        }
        FormatCalibrationData(Bytes(512, 100), layout);
        EXPECT_EQ(calibration_verdict(layout),
                  sensors_in_file == 16 ? Verdict::Pass : Verdict::NotTested);
    }
}

TEST(Requests, ASyncPositionGroupCarriesItsPairAndGains) {
    SensorLayout layout = InitCalDataZR60Sync();
    layout.SensorTable[19].WorkingGain1 = 77;
    layout.SensorTable[19].WorkingGain2 = 88;
    // Groups are 12 bytes long, so offset 60 is the sixth, the one for entry 19. Its gains of 77
    // and 88 close the group.
    EXPECT_EQ(ByteView(position_request(layout)).from(60).to_bytes(),
              (Bytes{9, 1, 0, 0, 0, 19, 1, 0, 0, 0, 77, 88}));
}

/// One sensor's readings in an otherwise empty reply: drive, ADC, status and the two gains.
struct Reading {
    SensorLayout (*layout)();
    int entry;
    Bytes readings;
    bool ok;
};

TEST(Verdicts, FollowTheLimitsAndExcusesOfEachLayout) {
    // The decimals are total gains. The limit is 80 for lenses of the ZR5 sync layout, 90 for
    // those of the ZR60 one and 100 for its position sensors. A status of 1 is excused at certain
    // entries only, and entry 9 needs its first gain at 255 for that.
    const std::vector<Reading> cases{
        {InitCalDataZR5Sync, 0, {0, 0, 0, 0, 0}, true},
        {InitCalDataZR5Sync, 0, {0, 0, 0, 255, 39}, true},   // 79.5
        {InitCalDataZR5Sync, 0, {0, 0, 0, 255, 40}, false},  // 80.2
        {InitCalDataZR5Sync, 9, {0, 0, 1, 255, 0}, true},
        {InitCalDataZR5Sync, 9, {0, 0, 1, 254, 0}, false},
        {InitCalDataZR5Sync, 8, {0, 0, 1, 255, 0}, false},
        {InitCalDataZR60Sync, 0, {0, 0, 0, 255, 53}, true},   // 89.8
        {InitCalDataZR60Sync, 0, {0, 0, 0, 255, 54}, false},  // 90.5
        {InitCalDataZR60Sync, 4, {0, 0, 1, 255, 255}, true},
        {InitCalDataZR60Sync, 8, {0, 0, 1, 255, 255}, true},
        {InitCalDataZR60Sync, 14, {0, 0, 0, 255, 66}, true},   // 99.3
        {InitCalDataZR60Sync, 14, {0, 0, 0, 255, 67}, false},  // 100.1
        {InitCalDataZR60Sync, 19, {0, 0, 1, 0, 0}, true},
        {InitCalDataZR60Sync, 19, {0, 0, 1, 255, 67}, false},
        // Calibrated at a drive of 100 and an ADC value of 20.
        {InitCalDataZR5, 0, {250, 20, 1}, true},
        {InitCalDataZR5, 0, {251, 20, 1}, false},
        {InitCalDataZR5, 0, {175, 22, 1}, true},
        {InitCalDataZR5, 0, {176, 22, 1}, false},
        {InitCalDataZR5, 0, {250, 19, 1}, true},
        {InitCalDataZR5, 12, {200, 20, 1}, true},
        {InitCalDataZR5, 12, {201, 20, 1}, false},
    };
    for (const Reading& reading : cases) {
        // The trace gives the index of the case, as the cases have no names.
        SCOPED_TRACE(&reading - cases.data());
        SensorLayout layout = reading.layout();
        layout.SensorTable[reading.entry].InitPWM = 100;
        layout.SensorTable[reading.entry].ADC = 20;
        const int position = reading.entry - layout.first_position();
        // Size of one sensor's group in a lens reply; groups in a position reply are two bytes
        // longer.
        const int lens_group = layout.is_sync() ? 10 : 8;
        RunResults results;
        if (position < 0) {
            Bytes reply(lens_request(layout, true).size() + (layout.is_zr60() ? 3 : 2));
            // The readings start five bytes into the group, so entry 9 of a sync layout is written
            // at 9 * 10 + 5 = 95.
            ByteEditor(reply).set_bytes(reading.entry * lens_group + 5, reading.readings);
            ASSERT_TRUE(record_lens_reply(layout, reply, results));
        } else {
            Bytes reply(position_request(layout).size() + 5);
            ByteEditor(reply).set_bytes(position * (lens_group + 2) + 7, reading.readings);
            ASSERT_TRUE(record_position_reply(layout, reply, results));
            // The position number is also the index of a lens entry, so this shows that the reply
            // was stored at the position sensors' own entries.
            EXPECT_TRUE(results.SensorResults[position].NotTested);
        }
        const SensorTestResult& result = results.SensorResults[reading.entry];
        EXPECT_EQ(result.Passed && result.InTolerance, reading.ok);
    }
}

TEST(Verdicts, ThePaperCanFailARearSensorOfAZr60ButNotClearIt) {
    const SensorLayout layout = InitCalDataZR60();
    RunResults results;
    results.PositionTestRun = true;
    Bytes position(77, 1);
    // Sets the status of position 3 to zero; the others keep their good 1.
    position[3 * 12 + 9] = 0;
    ASSERT_TRUE(record_position_reply(layout, position, results));
    Bytes lens(144);
    // The last byte of the lens reply carries the paper's findings. One bit is set, and the bits
    // left at 0 must not undo the failure from the position reply.
    lens.back() = 0b10;
    ASSERT_TRUE(record_lens_reply(layout, lens, results));
    const Lamps lamps = report_of(layout, results).lamps;
    EXPECT_EQ(lamps.at(Element::Start), Verdict::Pass);
    EXPECT_EQ(lamps.at(Element::Rear), Verdict::Fail);
    EXPECT_EQ(lamps.at(Element::RearOne), Verdict::Fail);
}

TEST(Verdicts, ASharedLampFailsWithEitherSensor) {
    for (const int failing : {3, 8}) {
        RunResults results;
        results.LensTestRun = true;
        Bytes reply(99, 1);
        // The status is the eighth byte of the sensor's group of 8. Entries 3 and 8 share one
        // lamp, so either of them must turn it to Fail.
        reply[failing * 8 + 7] = 0;
        ASSERT_TRUE(record_lens_reply(InitCalDataZR5(), reply, results));
        EXPECT_EQ(report_of(InitCalDataZR5(), results).lamps.at(Element::X2Infrared),
                  Verdict::Fail);
    }
}

TEST(CalibrationParts, AreScatteredAsFarAsTheyReach) {
    Bytes part0(116);
    // Each byte of the first part equals its own offset, so the expected values below are the
    // places they were read from.
    std::iota(part0.begin(), part0.end(), 0);
    const Bytes part1{200, 201, 202};
    SensorValueTable records;
    DecodeCalBytes(part0, part1, records);
    // The first four values lie 26 bytes apart, at 1, 27, 53 and 79, but the third field comes
    // first in the block. Record 15 also takes its fifth value from the second part, and record 19
    // uses the two last bytes of the first part.
    EXPECT_THAT(records[4].values, ElementsAre(27, 53, 1, 79, 0, 0, 0, 0));
    EXPECT_THAT(records[15].values, ElementsAre(45, 71, 19, 97, 202, 0, 0, 0));
    EXPECT_THAT(records[19].values, ElementsAre(115, 0, 0, 0, 0, 0, 0, 114));

    SensorLayout layout = InitCalDataZR5Sync();
    DecodeCalArray(part0, part1, layout);
    EXPECT_EQ(layout.SensorTable[14].Detect, 201);

    Table list;
    for (std::size_t number = 0; number < records.size(); ++number) {
        list.push_back({records[number].name = QString::number(number)});
    }
    // Row 0 of the test list is record 14, so the two lists are numbered differently.
    Table test_list(list.begin() + 14, list.end());
    // A record of this kind shows dashes instead of its values.
    records[5].kind = 10;
    FillSensorList(records, test_list, list);
    EXPECT_EQ(list[4].join('|'), "4|27|53|1|79");
    EXPECT_EQ(list[5].join('|'), "5|-|-|-|-");
    EXPECT_EQ(list[19].join('|'), "19||||114|115|0");
    // The two values of record 14 come from the second part and go only into the test list's last
    // columns.
    EXPECT_EQ(test_list[0].join('|'), "14|||||200|201");
}

}  // namespace
}  // namespace tessmark::diagnostics
