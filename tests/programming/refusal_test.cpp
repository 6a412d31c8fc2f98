/*
 * Opens files that are damaged, protected or made for another model, and checks that the user gets
 * the right message and that no Program command reaches the simulated validator. Some files are
 * refused on opening, others only when Program is pressed. The last test leaves the windows out
 * and compares files with hardware directly.
 */
#include "programming/file_directory.h"
#include "programming_test.h"

namespace tessmark::test {
namespace {

class Refusal : public ProgrammingTest {
protected:
    /// The first line of the one message since the last call.
    QString refusal() {
        // Several messages come back joined, so a comparison with one text fails and shows them
        // all. Clearing the list makes the next call see only what is said after this one.
        const QStringList said = prompts.said();
        prompts.messages.clear();
        return said.size() == 1 ? said.front().section('\n', 0, 0) : said.join('|');
    }
};

TEST_F(Refusal, AnUnusableFileOpensNoWindow) {
    const Bytes older = samples::firmware_file(Model::ZR3);
    const Bytes dataset = samples::cr3(Model::ZR3);
    // With this byte at zero, the file must still be found damaged when its last 100 bytes are
    // missing.
    const Bytes no_size = with_byte(older, 66, 0);
    const std::vector<std::tuple<QString, Bytes, Text>> cases{
        {"cut.zr5", cut_short(samples::firmware_file(Model::ZR5), 1),
         Text::FileDamagedOrIncomplete},
        {"cut.zr3", cut_short(older, 1), Text::FileDamagedOrIncomplete},
        {"cut, without a size.zr3", cut_short(no_size, 100), Text::FileDamagedOrIncomplete},
        {"stub.zt1", {'P', 'R', 'V', 1, 0}, Text::FileDamagedOrIncomplete},
        {"cut.dl1", cut_short(samples::dl1(), 128), Text::FileDamagedOrIncomplete},
        {"cut.FG4", cut_short(samples::fg4(), 1), Text::FileDamagedOrIncomplete},
        {"locked.zr3", with_byte(older, 6, 101), Text::FileIsProtected},
        {"locked.cr3", with_byte(dataset, 6, 101), Text::FileIsProtected},
        {"other.fg2", Bytes(300, 7), Text::FileIsNoDownloadFile},
        {"empty.cr5", {}, Text::FileIsNoDownloadFile},
        {"alone.czt", samples::czt(Model::ZT60), Text::CztNeedsFirmware},
        {"mixed.dl1", sim::joined({dataset, samples::cr3(Model::ZR4, {.country = "USD"})}),
         Text::SectionsDiffer},
    };
    // One session serves all the cases, so a refused file must leave the program ready for the
    // next one.
    start_with({.model = Model::ZR3});
    for (const auto& [name, file, text] : cases) {
        open("mnuOpenDownload", name, file);
        EXPECT_EQ(refusal(), GetString(text)) << name.toStdString();
        // Stops at the first window that opens, since it would stay open and disturb the cases
        // after it.
        ASSERT_TRUE(!open_window("frmDownload") && !open_window("frmCurrDown"));
    }
    EXPECT_TRUE(nothing_was_sent());
    EXPECT_TRUE(is_enabled("mnuOptions"));
}

TEST_F(Refusal, AWrongChecksumIsShownAndNothingIsSentOrResealed) {
    start_with({.model = Model::ZR5});
    // Byte 200 is in the RAM code, which only the file's own CRC covers.
    open("mnuOpenDownload", "bad.cr5", with_flipped_byte(samples::cr5(Model::ZR5), 200));
    // Stays open beside the firmware window, so that the loop below can press Program in both.
    QWidget* currency = window("frmCurrDown");
    EXPECT_FALSE(find(currency, "bttnChannels")->isEnabled());
    open("mnuOpenFirmware", "bad.zr5", with_flipped_byte(samples::firmware_file(Model::ZR5), 9000));
    screenshot(window("frmDownload"), "damaged");
    for (QWidget* shown : {window("frmDownload"), currency}) {
        EXPECT_TRUE(
            text_of(shown, "lblCalcChecksum").contains(GetString(Text::ChecksumDoesNotMatch)));
        EXPECT_FALSE(programs(shown));
        // This also empties the messages, so the second window has to give the reason itself.
        EXPECT_EQ(refusal(), GetString(Text::ChecksumsDiffer));
    }
    EXPECT_TRUE(nothing_was_sent());
}

TEST_F(Refusal, AFileForAnotherModelIsNotSent) {
    start_with({.model = Model::ZR5});
    open("mnuOpenDownload", "older.cr3", samples::cr3(Model::ZR4));
    open("mnuOpenFirmware", "other.zr60", samples::firmware_file(Model::ZR60));
    for (const char* name : {"frmDownload", "frmCurrDown"}) {
        EXPECT_FALSE(programs(window(name)));
        EXPECT_EQ(refusal(), GetString(Text::FileNotCompatible));
    }
    EXPECT_TRUE(nothing_was_sent());

    // The window is still usable after its refusal. Now that the device is silent, the missing
    // validator is reported and not the unsuitable file.
    device().command("fault silence");
    EXPECT_FALSE(programs(window("frmDownload")));
    EXPECT_EQ(refusal(), GetString(Text::NoValidatorFound));
}

TEST_F(Refusal, EachFileFitsItsOwnHardwareAndNoOther) {
    const std::vector<sim::Hardware> units{
        Model::ZR3,        Model::ZR4,        Model::ZR5,        {Model::ZR5, 21}, {Model::ZR5, 34},
        Model::ZR60,       {Model::ZR60, 21}, {Model::ZR60, 35}, Model::ZR61,      Model::ZT30,
        {Model::ZT30, 17}, Model::ZT60,       Model::ZT120,      Model::ZR800};
    start();
    // Returns the positions in `among` of the hardware that the first entry of the file fits. Each
    // target is built from a firmware text and a unit code, so no validator has to be attached.
    // The file `f` is written anew on each call.
    const auto fitting = [&](const Bytes& file, const std::vector<sim::Hardware>& among) {
        const auto directory = Global::ReadMergedFileDirectory(session(), sandbox.write("f", file));
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < among.size(); ++i) {
            const auto target = programming::target_of_validator(
                from_latin1(samples::firmware_text(among[i])), among[i].unit_code);
            if (programming::fits(*directory.value().entries.front().file, target)) {
                found.push_back(i);
            }
        }
        return found;
    };
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool table = units[i].family == sim::Family::Table;
        // Each file is held against the whole list and may match only its own position. This also
        // keeps apart units of one model that differ only in their unit code, such as positions 2,
        // 3 and 4.
        EXPECT_THAT(
            fitting(table ? samples::zt1(units[i]) : samples::firmware_file(units[i]), units),
            ElementsAre(i));
    }
    // Position 5 is the plain ZR60. The dataset must not fit positions 6 and 7, which are the same
    // model with unit codes 21 and 35.
    EXPECT_THAT(fitting(samples::cr5(Model::ZR60), units), ElementsAre(5));

    // Optical, with a mag head, and with its head not set.
    const std::vector<sim::Hardware> heads{Model::ZR4, {Model::ZR4, 10}, {Model::ZR4, 255}};
    const auto spf = samples::FaceFormat::Spf;
    // The unit at position 2 accepts all three datasets. The other two differ: a plain dataset for
    // position 0 does not fit position 1, and an Spf one for position 1 does not fit position 0,
    // but an Spf one for position 0 fits both.
    EXPECT_THAT(fitting(samples::cr3(heads[0]), heads), ElementsAre(0, 2));
    EXPECT_THAT(fitting(samples::cr3(heads[1], {}, spf), heads), ElementsAre(1, 2));
    EXPECT_THAT(fitting(samples::cr3(heads[0], {}, spf), heads), ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace tessmark::test
