#include <QApplication>
#include <QLineEdit>

#include "editor_test.h"
#include "support/program/real_message_boxes.h"

namespace tessmark::test {
namespace {

/// Every message is shown in a real modal box, and keys go to whatever has the focus.
class ZrFocus : public ZrEditorTest {
protected:
    void start(Model model, const std::string& interface) {
        connect_to(model, interface);
        show_real_message_boxes(prompts);
    }

    /// The name of the control that has the focus once the main window is active again.
    QString focused() {
        main_window()->activateWindow();
        EXPECT_TRUE(eventually([&] { return QApplication::activeWindow() == main_window(); }));
        process_events();
        const QWidget* control = QApplication::focusWidget();
        if (control != nullptr && control->inherits("QTabBar")) {
            control = control->parentWidget();
        }
        return control != nullptr ? control->objectName() : QString();
    }

    void press_space_on(const QString& button) {
        reveal(find(editor, button));
        find(editor, button)->setFocus();
        press(editor, button, Qt::Key_Space);
    }
};

TEST_F(ZrFocus, ARefusedEntryGivesOneBoxAndKeepsTheFocus) {
    start(Model::ZR4, "CCT");
    open_editor();
    EXPECT_EQ(focused(), "SSTab1");
    const int reads = device().count({0x30, 0x05, 0x15});
    for (const auto& [box, text] : {std::pair{"txtcctAddress", "3001"},
                                    {"txtDESKey(7)", "g"},
                                    {"txtLowPulse", "300"},
                                    {"txtPulses", "65536"},
                                    {"txtValMul", "x"},
                                    {"txtCD", "x"},
                                    {"txtVal(3)", "256"}}) {
        type(editor, box, text);
        EXPECT_EQ(focused(), box);
        EXPECT_EQ(take_messages().size(), 1) << box;
    }
    EXPECT_EQ(find<QLineEdit>(editor, "txtVal(3)")->selectedText(), "0");
    EXPECT_EQ(device().count({0x30, 0x05, 0x15}), reads);
}

TEST_F(ZrFocus, AMessageLeavesTheFocusWhereTheNextKeyDoesNoHarm) {
    start(Model::ZR5, "CCT");
    set_eeprom(31, 12, {0});
    open_editor();
    prompts.answers = {Answer::Yes};
    press_space_on("bttnReset");
    EXPECT_EQ(focused(), "txtKey");

    type(editor, "txtVal(5)", "");
    press_space_on("bttnOK");
    EXPECT_EQ(focused(), "txtVal(5)");

    type(editor, "txtVal(5)", "0");
    refuse({0x30, 0x05, 0x58, 0x11});
    press_space_on("bttnOK");
    EXPECT_EQ(focused(), "bttnOK");
    // The DES switch went in before the refused flag byte.
    const QStringList said = take_messages();
    EXPECT_EQ(said.size(), 5);
    EXPECT_EQ(said.last(), GetString(Text::EepromWrittenNotImage));
}

TEST_F(ZrFocus, TheHeadTypeDialogOpensOnItsList) {
    start(Model::ZR4, "GXP");
    trigger("mnuMagHead");
    ASSERT_TRUE(becomes_idle());
    EXPECT_EQ(focused(), "Combo1");
}

}  // namespace
}  // namespace tessmark::test
