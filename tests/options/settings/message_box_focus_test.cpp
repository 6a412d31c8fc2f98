#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "settings_fixture.h"
#include "support/program/real_message_boxes.h"

namespace tessmark::test {
namespace {

/// Every message is shown in a real modal box, which takes the focus from the box that it is about.
class RealMessageBoxes : public SettingsWindow {
protected:
    void SetUp() override {
        open_for({.model = sim::Model::ZT60});
        show_real_message_boxes(prompts);
    }

    /// Counts the boxes of one act, and those that the return of the focus brings.
    qsizetype boxes_for(const std::function<void()>& act) {
        prompts.messages.clear();
        act();
        main_window()->activateWindow();
        EXPECT_TRUE(eventually([&] { return QApplication::activeWindow() == main_window(); }));
        process_events();
        return prompts.said().size();
    }

    void click_tab(int index) const {
        auto* bar = editor->findChild<QTabBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
};

TEST_F(RealMessageBoxes, ARefusedEntryGivesOneBoxAndTheClickThatLeftItDoesNothing) {
    use_menu(editor, 0, "mnuZTChangeDenom");
    for (const QString box : {"txtSetDenom", "txteePulse0", "txtCCTAddress"}) {
        const std::function<void()> ways_out[] = {
            [&] { press(editor, box, Qt::Key_Return); },
            [&] { press(editor, box, Qt::Key_Tab); },
            [&] { click_tab(0); },
            [&] { click(editor, "bttnExit1"); },
        };
        for (const auto& leave : ways_out) {
            type(editor, box, "999");
            ASSERT_EQ(boxes_for(leave), 1) << box.toStdString();
            ASSERT_NE(open_window("frmZTSettings"), nullptr);
            EXPECT_TRUE(find(editor, box)->isVisible()) << box.toStdString();
        }
    }

    click_cell(editor, "lvMDB", 0, 1);
    type(editor, "txtMDB", "x");
    EXPECT_EQ(boxes_for([&] { click_cell(editor, "lvMDB", 1, 1); }), 1);
    click_cell(editor, "lvMDB", 1, 1);
    EXPECT_TRUE(is_offered(editor, "txtMDB"));
}

TEST_F(RealMessageBoxes, AConfirmedDuplicateReturnsTheFocusToTheTree) {
    use_menu(editor, 0, "mnuZTChangeDenom");
    prompts.answers = {Answer::Yes};
    EXPECT_EQ(boxes_for([&] { enter(editor, "txtSetDenom", "10"); }), 1);
    EXPECT_EQ(channel_nodes(editor).front(), channel_node(zt::kDeviceEditor, 1, "GBP 10", 5));
    EXPECT_TRUE(find(editor, "tv1")->hasFocus());
}

}  // namespace
}  // namespace tessmark::test
