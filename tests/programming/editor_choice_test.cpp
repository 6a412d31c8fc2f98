/*
 * Checks which option editor is chosen for an attached validator, first by calling
 * choose_option_editor directly and then through the menu command. The program is started once,
 * and attach swaps the validator under the same session.
 */
#include "programming/editor_choice.h"

#include "support/program/program_test.h"

namespace tessmark::programming {
namespace {

using namespace test;
using sim::Model;

class EditorChoice : public ProgramTest {};

TEST_F(EditorChoice, GoesByFirmwareTextAndUnitCode) {
    // The model alone does not settle it: a ZR60 with unit code 21 gets the note validator
    // options, while one with 35 gets the device settings.
    const std::vector<std::pair<sim::Options, OptionEditor>> cases{
        {{.model = Model::ZR4}, OptionEditor::NoteValidatorOptions},
        {{.model = Model::ZR5}, OptionEditor::NoteValidatorOptions},
        {{.model = Model::ZR60, .unit_code = 21}, OptionEditor::NoteValidatorOptions},
        {{.model = Model::ZR5, .unit_code = 34}, OptionEditor::DeviceSettings},
        {{.model = Model::ZR60, .unit_code = 35}, OptionEditor::DeviceSettings},
        {{.model = Model::ZR61}, OptionEditor::DeviceSettings},
        {{.model = Model::ZR800}, OptionEditor::DeviceSettings},
        {{.model = Model::ZT30}, OptionEditor::DeviceSettings},
    };
    start_with({});
    for (const auto& [options, editor] : cases) {
        attach(options);
        EXPECT_EQ(choose_option_editor(session()), editor) << device().state().firmware;
    }
    // The ZT30 from the last row is still attached, so the same answer must now come over an
    // encrypted link.
    device().command("encryption on");
    EXPECT_EQ(choose_option_editor(session()), OptionEditor::DeviceSettings);
    EXPECT_THAT(prompts.said(), testing::IsEmpty());
}

TEST_F(EditorChoice, OpensNoEditorForAValidatorThatFallsSilent) {
    start_with({.model = Model::ZR5, .unit_code = 34});
    device().command("fault silence on 300539");
    trigger("mnuSetCurOptions");
    EXPECT_TRUE(prompts.has_said(Text::NoResponseFromValidator));
    EXPECT_TRUE(is_enabled("mnuSetCurOptions") && is_enabled("mnuOpenFirmware"));
    // The failed enquiry must also release the port.
    EXPECT_FALSE(device().host_has_port_open());
}

}  // namespace
}  // namespace tessmark::programming
