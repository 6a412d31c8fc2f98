#include "widgets/side_by_side.h"

#include <QLabel>
#include <QPushButton>

#include "support/user.h"

namespace tessmark::test {
namespace {

// Two parts that need 200 and 300 pixels: a width that holds both puts them side by side, a
// narrower one stacks them, and the whole never asks for more than the wider part.
TEST(SideBySide, StacksItsPartsWhereTheWidthDoesNotHoldThemInARow) {
    SideBySide parts("parts");
    auto* first = new QPushButton("first");
    auto* second = new QPushButton("second");
    first->setMinimumWidth(200);
    second->setMinimumWidth(300);
    parts.set_spacing(10);
    parts.add(first, 1);
    parts.add(second);
    EXPECT_EQ(parts.minimumSizeHint().width(), 300);
    EXPECT_TRUE(parts.side_by_side_at(510));
    EXPECT_FALSE(parts.side_by_side_at(509));

    parts.show();
    for (const int width : {600, 400, 700}) {
        parts.resize(width, parts.heightForWidth(width));
        pause_for(20ms);
        const bool row = width >= 510;
        EXPECT_EQ(second->y() == first->y(), row) << width;
        EXPECT_LE(second->geometry().right(), parts.width()) << width;
    }
    EXPECT_GT(parts.heightForWidth(400), parts.heightForWidth(700));
}

}  // namespace
}  // namespace tessmark::test
