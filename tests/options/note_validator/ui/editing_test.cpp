/*
 * Works the option editor's window through its named controls and checks what reaches the
 * simulated validator behind it. A test connects to a model, opens the editor, types, chooses or
 * clicks, and then confirms with OK or leaves through another button. Results are read from the
 * device's contents, from the controls of a reopened editor, or from the messages shown. Snapshots
 * of the contents have to be taken before the step under test, because changes are reported
 * against them.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QTreeWidget>

#include "editor_test.h"
#include "widgets/controls.h"

namespace tessmark::test {
namespace {

class ZrFamilies : public ZrEditorTest, public testing::WithParamInterface<Model> {
protected:
    /// How long the diagram's upper level is, in pixels.
    int high_level_length() {
        const QImage picture = find(editor, "Picture1")->grab().toImage();
        // Pixels count only if they match this colour exactly, so it must be the colour that the
        // diagram draws with.
        const QColor trace = legible(QColor(192, 0, 0));
        int longest = 0;
        // Only the upper half is searched, which keeps the low level out. The count covers a whole
        // row, so it adds up all pulses in view and not just one.
        for (int y = 0; y < picture.height() / 2; ++y) {
            int length = 0;
            for (int x = 0; x < picture.width(); ++x) {
                length += picture.pixel(x, y) == trace.rgb() ? 1 : 0;
            }
            longest = std::max(longest, length);
        }
        return longest;
    }
};

TEST_P(ZrFamilies, AMovedChannelAndNewPulsesAreThereAfterReopening) {
    connect_to(GetParam());
    open_editor();
    screenshot(editor, is_older() ? "options-zr4" : "options-zr5");
    EXPECT_FALSE(is_enabled("mnuSetCurOptions"));
    EXPECT_EQ(text_of(editor, "lblSerial"), GetString(Text::SerialNumber) + "  4210773");
    EXPECT_EQ(text_of(editor, "lblFaceNum"), GetString(Text::FacesInSet) + ":   6");
    const int drawn = high_level_length();
    EXPECT_GT(drawn, 50);
    // Wider high pulses must lengthen the drawn level at once, before anything is written.
    type(editor, "txtHighPulse", "200");
    EXPECT_GT(high_level_length(), drawn);

    // The boxes count from 0, so this is the value of channel 2. The move to channel 7 below takes
    // it along, which is why 11 turns up as the seventh value of the dataset.
    type(editor, "txtVal(1)", "11");
    choose(editor, "Combo1", channel(2));
    choose(editor, "Combo2", channel(7));
    choose(editor, "Combo1", channel(3));
    EXPECT_EQ(text_of(editor, "txtPulses"), "20");
    // 290 and one step of 10 give the 300 found after reopening. The emptied box and the click
    // that follows it must not disturb that.
    type(editor, "txtPulses", "290");
    click(editor, "UpDown1(1)Up");
    type(editor, "txtPulses", "");
    click(editor, "UpDown1(0)Down");
    choose(editor, "Combo1", channel(1));
    choose(editor, "Combo2", GetString(Text::Inhibit));
    apply();
    EXPECT_TRUE(is_enabled("mnuSetCurOptions"));
    EXPECT_THAT(device().state().dataset().values, ElementsAre(5, 0, 20, 0, 0, 0, 11));
    EXPECT_FALSE(device().state().software_error);

    // Opened afresh, so the rows come from what was written and not from what the old window still
    // held.
    open_editor();
    EXPECT_THAT(rows_of(editor, "tv1"),
                ElementsAre(channel_node(1, "GBP5", 5), channel_node(3, "GBP20", 300),
                            channel_node(7, "GBP10", 10)));
    // The second face of channel 1 carries the inhibit mark, although the channel keeps its row
    // and its 5 pulses.
    QString face = find<QTreeWidget>(editor, "tv1")->topLevelItem(0)->child(1)->text(0);
    EXPECT_EQ(face.remove(' '), "GBP5BACK(Inhibit)");
    EXPECT_EQ(text_of(editor, "txtHighPulse"), "200");
}

INSTANTIATE_TEST_SUITE_P(Models, ZrFamilies, testing::Values(Model::ZR5, Model::ZR4));

/// A control with what is typed into it; one without a text is clicked.
struct Edit {
    const char* control;
    // Null and empty differ: null means a click, while an empty text is typed and clears the box.
    const char* text = nullptr;
};

struct EditCase {
    const char* name;
    Model model;
    const char* interface;
    std::vector<Edit> edits;
    // Counted from the state after the unedited OK, so normalised bytes appear here only if the
    // edit changes them again.
    std::map<std::string, int> changes;
    /// What OK changes in a validator from the factory when nothing was edited.
    std::map<std::string, int> normalised{{"record 612", 5}};
};

// Older models also get settings 40 set to 0x0F. The OlderMdb case starts from there: its click
// clears bit 1 and leaves 0x0D.
const std::map<std::string, int> kOlderNormalised{{"record 612", 5}, {"settings 40", 0x0F}};

// Only bytes that differ are listed: 65793 is 0x010101, yet the Gxp case names bytes 19 and 20
// alone, as byte 21 is already 1. Byte order depends on the field. The ccTalk multiplier 513 =
// 0x0201 is stored low byte first as 1, 2, and the MDB multiplier 300 = 0x012C high byte first as
// 1, 44.
const EditCase kEditCases[] = {
    {"Gxp",
     Model::ZR5,
     "GXP",
     {{"txtValMul", "65793"}, {"chkStacker"}, {"chkCreditJam"}},
     {{"record 19", 1}, {"record 20", 1}, {"record 612", 255}, {"flags", 0xFD}}},
    {"Zr60",
     Model::ZR60,
     "GXP",
     {{"chkStackFraudDisable"}, {"chkDisableEscrowRejectDetection"}},
     {{"flags", 0xEE}},
     {}},
    {"CcTalk",
     Model::ZR5,
     "CCT",
     {{"txtMul", "513"},
      {"txtCD", "3"},
      {"chkDESActive"},
      {"chkDisableCCTalkEncryption"},
      {"optCCTchecksumType(1)"}},
     {{"record 545", 1},
      {"record 546", 2},
      {"record 547", 3},
      {"eeprom 30.8", 0xDA},
      {"flags", 0xDB}},
     {{"record 612", 5}, {"eeprom 30.8", 0}}},
    {"CcNet",
     Model::ZR5,
     "CCN",
     {{"txtCCNPN", "SAMPLEX       "}, {"Text1", "30"}, {"chkCCnetPoll"}},
     {{"record 642", 'X'}, {"record 650", 0}, {"record 597", 30}, {"flags", 0xF7}}},
    {"Id003", Model::ZR60, "ID3", {{"Text1", "9"}}, {{"record 597", 9}}, {}},
    {"Mdb",
     Model::ZR5,
     "MDB",
     {{"txtMDB(0)", "1b2C"}, {"txtMDB(1)", "300"}, {"txtMDB(2)", "1"}, {"chkMDB(4)"}},
     {{"record 30", 0x1B},
      {"record 31", 0x2C},
      {"record 28", 1},
      {"record 29", 44},
      {"record 33", 1},
      {"record 23", 0x10}}},
    {"Sio", Model::ZR5, "SIO", {{"chkSIOOptions(1)"}}, {{"eeprom 31.16", 0xFD}}},
    {"Quenby", Model::ZR60, "QNB", {{"Option1(2)"}}, {{"record 0", 128}}, {{"record 0", 1}}},
    {"OlderGxp",
     Model::ZR4,
     "GXP",
     {{"chkGXPEscrow"},
      {"opHead(1)"},
      {"chkStackFraudDisable"},
      {"chkDisableEscrowRejectDetection"}},
     {{"settings 70", 0}, {"settings 75", 10}, {"settings 76", 0xF6}},
     kOlderNormalised},
    {"OlderMdb", Model::ZR3, "MDB", {{"chkMDB(1)"}}, {{"settings 40", 0x0D}}, kOlderNormalised},
    {"OlderCcTalk", Model::ZR4, "CCT", {{"txtCD", "0"}}, {{"record 547", 0}}, kOlderNormalised},
};

class ZrInterfaces : public ZrEditorTest, public testing::WithParamInterface<EditCase> {};

TEST_P(ZrInterfaces, AnEditChangesItsOwnBytesOnly) {
    const EditCase& edit_case = GetParam();
    connect_to(edit_case.model, edit_case.interface);
    Contents before = contents();
    open_editor();
    // An OK without edits comes first, to separate the bytes that any save normalises from those
    // that the edit changes.
    apply();
    EXPECT_EQ(changes_since(before), edit_case.normalised);

    open_editor();
    for (const Edit& edit : edit_case.edits) {
        edit.text != nullptr ? type(editor, edit.control, edit.text) : click(editor, edit.control);
    }
    screenshot(editor, QString("options-") + edit_case.name);
    // Through the question, which shows that the edit was noticed.
    prompts.answers = {Answer::Yes};
    // Answering Yes saves, so leaving through Cancel writes the edits here.
    click(editor, "bttnCancel");
    ASSERT_TRUE(closes(kEditor));
    EXPECT_EQ(changes_since(before), edit_case.changes);
}

INSTANTIATE_TEST_SUITE_P(Interfaces, ZrInterfaces, testing::ValuesIn(kEditCases),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(ZrEditorTest, ChannelsAreNotMergedAndARemovedOneLosesItsValue) {
    connect_to(Model::ZR5, "CCT");
    open_editor();
    const QStringList channels = rows_of(editor, "tv1");
    choose(editor, "Combo1", channel(2));
    // The key press on its own must neither move nor remove the channel; the two messages below
    // belong to the two choices after it.
    press(editor, "Combo2", Qt::Key_R);
    find<QComboBox>(editor, "Combo2")->hidePopup();
    choose(editor, "Combo2", channel(3));
    choose(editor, "Combo2", channel(2));
    EXPECT_THAT(take_messages(), ElementsAre(GetString(Text::ChannelMergeNotSupported),
                                             "2 " + GetString(Text::ChannelMovedOntoItself)));
    EXPECT_EQ(rows_of(editor, "tv1"), channels);
    EXPECT_EQ(text_of(editor, "Combo1"), "");

    // Combo1 was emptied by the refused moves, so the channel has to be chosen again.
    choose(editor, "Combo1", channel(2));
    choose(editor, "Combo2", GetString(Text::Remove));
    EXPECT_EQ(rows_of(editor, "lvCctalk").at(1), channel(2) + "|GB0000A");
    Contents before = contents();
    apply();
    // Byte 2 is the channel's value, and byte 102 is the fifth character of its text, which starts
    // at 98 and turns into GB0000A. Byte 26 of two faces is their channel number. The last two
    // entries are what an unedited OK normalises with this interface.
    EXPECT_EQ(changes_since(before), (Contents{{"record 2", 0},
                                               {"record 102", '0'},
                                               {"face 2.26", 0},
                                               {"face 3.26", 0},
                                               {"record 612", 5},
                                               {"eeprom 30.8", 0}}));
}

struct Refusal {
    const char* box;
    const char* typed;
    // Empty when the box corrects the entry without a message.
    std::optional<Text> complaint;
    // What the box shows afterwards, which may be a default, a shortened entry or nothing.
    const char* left;
};

class ZrInputChecks : public ZrEditorTest {
protected:
    void expect(const std::vector<Refusal>& refusals) {
        for (const Refusal& refusal : refusals) {
            type(editor, refusal.box, refusal.typed);
            EXPECT_EQ(take_messages(), refusal.complaint
                                           ? QStringList{GetString(*refusal.complaint)}
                                           : QStringList())
                << refusal.box << ' ' << refusal.typed;
            EXPECT_EQ(text_of(editor, refusal.box), refusal.left) << refusal.box;
        }
    }
};

TEST_F(ZrInputChecks, BoxesRefuseWhatIsOutOfRange) {
    connect_to(Model::ZR5, "CCT");
    open_editor();
    // The order of the rows matters where a box falls back on what it held: the 25 left after "x"
    // in txtCD comes from the 256 before it. Limits are tried from both sides, such as 65535 and
    // 65536 for the pulses.
    expect({{"txtLowPulse", "300", Text::LowPulseTooLarge, ""},
            {"txtHighPulse", "256", Text::HighPulseTooLarge, ""},
            {"txtHighPulse", "-255", {}, "255"},
            {"txtPulses", "65535", {}, "65535"},
            {"txtPulses", "65536", Text::MaximumPulses, ""},
            {"txtVal(3)", "256", Text::MaxValue255, "0"},
            {"txtValMul", "16777215", {}, "16777215"},
            {"txtValMul", "16777216", Text::MaximumMultiplier, "1"},
            {"txtValMul", "x", Text::MaximumMultiplier, "1"},
            {"txtCD", "256", Text::CctalkDecimalPointOutOfRange, "25"},
            {"txtCD", "x", Text::DecimalPointNotNumeric, "25"},
            {"txtMul", "65000", Text::CctalkMultiplierOutOfRange, "6500"},
            {"txtcctAddress", "3001", Text::CctalkAddressOutOfRange, "40"}});
    // The high pulse is already 255 and must stay there; the low one was emptied by its refusal
    // and has to end at 0.
    click(editor, "UpDown2(1)Up");
    click(editor, "UpDown2(0)Up");
    click(editor, "UpDown2(0)Down");
    EXPECT_EQ(text_of(editor, "txtHighPulse") + ' ' + text_of(editor, "txtLowPulse"), "255 0");
    type(editor, "txtcctAddress", "");
    EXPECT_FALSE(shows("bttncctAddress"));
    press(editor, "txtcctAddress", Qt::Key_7);
    EXPECT_TRUE(shows("bttncctAddress"));
}

TEST_F(ZrInputChecks, CcNetBoxesRefuseWhatDoesNotFit) {
    connect_to(Model::ZR5, "CCN");
    open_editor();
    // Too large a number is cut to 255 without a message, and an empty entry then leaves 255 in
    // place. Fifteen characters fit the part number; a sixteenth empties the box.
    expect({{"Text1", "256", {}, "255"},
            {"Text1", "", {}, "255"},
            {"txtCCNPN", "ABCDEFGHIJKLMNO", {}, "ABCDEFGHIJKLMNO"},
            {"txtCCNPN", "ABCDEFGHIJKLMNOP", Text::PartNumberTooLong, ""}});
    EXPECT_FALSE(shows("txtKey") || shows("txtMul") || shows("chkMDB(0)"));
}

TEST_F(ZrInputChecks, OkPointsOutAnInvalidEntryAndWritesNothing) {
    connect_to(Model::ZR5, "MDB");
    open_editor();
    Contents before = contents();
    for (const Refusal& entry :
         {Refusal{"txtVal(5)", "", Text::ParameterAbove255, "0"},
          {"txtValMul", "", Text::ParameterAbove16777215, "1"},
          {"txtMDB(0)", "12", Text::MdbCountryCodeNeedsFourDigits, "0012"}}) {
        type(editor, entry.box, entry.typed);
        // Brings another part of the editor forward first, so the later visibility check shows
        // that OK itself returned to the faulty box.
        reveal(find(editor, "tv1"));
        click(editor, "bttnOK");
        EXPECT_THAT(take_messages(), ElementsAre(GetString(*entry.complaint)));
        const QWidget* box = find(editor, entry.box);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 128, 128));
        // A valid entry must take the red away, and it also keeps this box from stopping the next
        // round.
        type(editor, entry.box, entry.left);
        EXPECT_NE(box->palette().color(QPalette::Base), QColor(255, 128, 128));
    }
    // 65536 is not caught as an invalid entry. It fails later, when the record is built, so this
    // round expects the error trap and still no written byte.
    expects_error_trap = true;
    type(editor, "txtMDB(1)", "65536");
    click(editor, "bttnOK");
    EXPECT_TRUE(is_ready_again());
    EXPECT_THAT(changes_since(before), IsEmpty());
}

TEST_F(ZrEditorTest, APulseWidthFromTheDialogReplacesTheQuenbyMode) {
    connect_to(Model::ZR4, "QNB");
    set_record(0, {4});
    open_editor();
    EXPECT_TRUE(find<QAbstractButton>(editor, "Option1(1)")->isChecked());
    // Taken once the editor is open, so an equal count at the end shows that neither the dialog
    // nor OK sent this command again.
    const int reads = device().count({0x30, 0x05, 0x15});
    click(editor, "bttnSetNonQuenbyPulse");
    QWidget* dialog = window("frmNonQuenbyPulseSet");
    screenshot(dialog, "options-pulse-width");
    EXPECT_EQ(text_of(dialog, "txtLowPulse"), "4");
    type(dialog, "txtLowPulse", "77");
    click(dialog, "Command1");
    ASSERT_TRUE(closes("frmNonQuenbyPulseSet"));
    apply();
    EXPECT_EQ(contents()["record 0"], 77);
    EXPECT_EQ(device().count({0x30, 0x05, 0x15}), reads);
}

TEST_F(ZrEditorTest, TheOptionFileHoldsAnImageForEachVariant) {
    connect_to(Model::ZR60);
    open_editor();
    EXPECT_FALSE(shows("bttnSave"));
    type(editor, "txtLowPulse", "66");
    auto* save = find<QAbstractButton>(editor, "bttnSave");
    // The button is hidden, so it is clicked directly, which Qt allows for a button that is not
    // visible.
    save->click();
    EXPECT_THAT(take_messages(), IsEmpty()) << "after a cancelled dialog";
    prompts.paths = {sandbox.file("options.zro")};
    save->click();

    // The edit was never written to the device, so byte 0 is patched by hand. The 768 record bytes
    // are padded to 0x3000 - 256, and the 256 bytes that lie before 0x12000 in memory go behind
    // them, giving 0x3000 bytes.
    const sim::Memory memory = device().state().memory;
    Bytes area = memory.read(0x12000, 768);
    area[0] = 66;
    area.resize(0x3000 - 256);
    append(area, memory.read(0x12000 - 256, 256));
    // Each program is followed by the same option area, so both variants carry identical options.
    EXPECT_EQ(
        read_file(sandbox.file("options.zro")),
        sim::joined({read_file(sandbox.program_file("optionZR60.cpt")), area,
                     read_file(sandbox.program_file("optionZR60_SYNC_DEMOD_SENSORS.cpt")), area}));
    EXPECT_TRUE(is_ready_again());
}

}  // namespace
}  // namespace tessmark::test
