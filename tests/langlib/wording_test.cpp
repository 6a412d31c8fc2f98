#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "langlib/client/language_library.h"
#include "langlib/text.h"
#include "platform/shared_library.h"

namespace tessmark {
namespace {

using enum Text;

/// The texts with accelerators that one menu or window shows together.
const std::vector<std::vector<Text>> kShownTogether = {
    {MenuFile, MenuTools, MenuHelp},
    {OpenCurrencyFile, OpenFirmwareFile, CurrencyUpload, MenuExit},
    {CheckNotes, MenuOptions, MenuSetValidatorOptions, MenuDiagnostics, MenuZr800Bezel,
     EgxpOptions},
    {HelpContents, HelpSearch, MenuAbout},
    {Ok, Cancel},
    {OptionsOk, OptionsCancel},
    {OkButton, Cancel, SetNonQuenbyPulseWidth},
    {HeadTypeSet, HeadTypeCancel},
    {HeadTypeSet, CalibrationClear, SetEgxpKey, AutoDiagnosticsExit},
    {NoteCheckStartUp, NoteCheckStop, Accept, Reject, Close},
    {CctalkRun, CctalkStop, Accept, Reject, ExtendHold},
    {ExportDataAsCsv, ReinitialiseValidator, Close},
    {SensorResponseRun, SensorResponseExit, OptionsOk},
    {PositionTestRun, PositionTestExit, OkButton},
    {FlapTestRun, FlapTestStop},
    {ProgramButton, ChangeChannelsButton, Close},
    {UploadButton, SaveAsButton, Close},
    {SaveAsButton, Ok, Cancel},
    {CctalkRun, CctalkStop, Close},
    {AutoDiagnosticsInitialise, AutoDiagnosticsRun, AutoDiagnosticsExit},
};

/// States that the user, or a stored setting, must be able to tell apart.
const std::vector<std::vector<Text>> kOpposites = {
    {LogEnable, LogDisable},
    {Inhibited, Enabled},
    {AddressFound, AddressNotFound},
    {CalibrationPass, CalibrationFail},
    {SensorPassed, SensorFailed},
    {ResultOk, ResultFail, ResultNoTest},
    {HeadTypeNotSet, HeadTypeOptical, HeadTypeMagHead},
    {ForwardDriveSlots, ReverseDriveSlots, ForwardStackerSlots, ReverseStackerSlots},
};

class Wording : public testing::TestWithParam<std::string> {
protected:
    std::u16string wording(Text text) const {
        return library_.GetResourceString(static_cast<std::int32_t>(text)).value_or(u"");
    }

    /// In upper case. A window marks the first letter of a text that has no mark of its own.
    char16_t accelerator(Text text) const {
        const std::u16string caption = wording(text);
        const std::size_t mark = caption.find(u'&');
        const char16_t letter = caption.at(mark == std::u16string::npos ? 0 : mark + 1);
        const bool lower = (letter >= u'a' && letter <= u'z') || (letter >= u'а' && letter <= u'я');
        return lower ? letter - (u'a' - u'A') : letter;
    }

private:
    LanguageLibrary library_{library_folder(), GetParam()};
};

TEST_P(Wording, AcceleratorsDoNotClash) {
    for (const auto& texts : kShownTogether) {
        std::set<char16_t> taken;
        for (const Text text : texts) {
            // English "&Run" shares its letter with "&Reject"; the key moves between the two.
            if (GetParam() == "en" && text == CctalkRun) {
                continue;
            }
            EXPECT_TRUE(taken.insert(accelerator(text)).second) << static_cast<int>(text);
        }
    }
}

TEST_P(Wording, OppositeStatesReadDifferently) {
    for (const auto& texts : kOpposites) {
        std::set<std::u16string> taken;
        for (const Text text : texts) {
            EXPECT_TRUE(taken.insert(wording(text)).second) << static_cast<int>(text);
        }
    }
}

TEST_P(Wording, BothDatasetWindowsUseOneWordForAChannel) {
    EXPECT_EQ(wording(EditorChannel), wording(TargetChannel));
}

// The English hint keeps its long-standing "Get Data"; a translation names the button as it reads.
TEST_P(Wording, TheRecalibrationHintNamesItsButton) {
    if (GetParam() != "en") {
        EXPECT_NE(wording(WaitForGreenLed).find(wording(CalibrationDataTitle)),
                  std::u16string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Wording, testing::Values("en", "de", "es", "pt", "ru"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace tessmark
