#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <gmock/gmock.h>

#include "support/user.h"
#include "widgets/controls.h"

namespace tessmark::test {
namespace {

using testing::IsEmpty;

class PageTabsTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* caption : {"&Alpha", "&Bravo", "&Charlie", "&Delta", "&Echo"}) {
            tabs.addTab(new QWidget, caption);
        }
        tabs.show();
        QApplication::setActiveWindow(&tabs);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tabs));
    }

    int turned_by(int from, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        tabs.setCurrentIndex(from);
        tabs.tabBar()->setFocus();
        QTest::keyClick(tabs.tabBar(), key, modifiers);
        return tabs.currentIndex();
    }

    PageTabs tabs;
};

// The row steps over hidden pages whatever it was told between: locked, unlocked, shown again
// while locked. Each way of turning it still reaches the pages that it shows.
TEST_F(PageTabsTest, NoGestureOpensAHiddenPage) {
    tabs.setCurrentIndex(3);
    tabs.show_page(1, false);
    tabs.show_page(3, false);
    EXPECT_EQ(tabs.currentIndex(), 0) << "the first shown page takes the place of a hidden one";

    for (int page = 0; page < tabs.count(); ++page) {
        tabs.lock_page(page, true);
    }
    tabs.show_page(3, false);
    for (int page = 0; page < tabs.count(); ++page) {
        tabs.lock_page(page, false);
    }
    EXPECT_THAT(hidden_pages_reached(&tabs), IsEmpty());

    EXPECT_EQ(turned_by(0, Qt::Key_Right), 2);
    EXPECT_EQ(turned_by(4, Qt::Key_Left), 2);
    EXPECT_EQ(turned_by(2, Qt::Key_Tab, Qt::ControlModifier), 4);
    EXPECT_EQ(turned_by(0, Qt::Key_E, Qt::AltModifier), 4);

    tabs.lock_page(3, true);
    tabs.show_page(3, true);
    EXPECT_FALSE(tabs.isTabEnabled(3)) << "a locked page stays locked when it is shown";
    tabs.lock_page(3, false);
    EXPECT_EQ(turned_by(2, Qt::Key_Right), 3);
    EXPECT_EQ(turned_by(0, Qt::Key_D, Qt::AltModifier), 3);
}

// What the window itself brings to the front, such as the page of a box to correct, is held to
// the same rule as the user's gestures.
TEST_F(PageTabsTest, TheWindowOpensOnlyAPageThatCanBeClicked) {
    tabs.show_page(3, false);
    tabs.lock_page(1, true);
    tabs.setCurrentIndex(2);
    EXPECT_FALSE(tabs.open_page(3));
    EXPECT_FALSE(tabs.open_page(tabs.widget(1)));
    EXPECT_FALSE(tabs.open_page(-1));
    EXPECT_EQ(tabs.currentIndex(), 2);
    EXPECT_TRUE(tabs.open_page(tabs.widget(4)));
    EXPECT_EQ(tabs.currentIndex(), 4);
}

}  // namespace
}  // namespace tessmark::test
