#include "widgets/side_by_side.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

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

// Held in a layout, as on a page: the room between the parts stays out of the rows of a part, and
// the layout that measures the parts for a width gets the height that they take at that width,
// also while they still stand the other way.
TEST(SideBySide, KeepsTheSpacingOfItsPartsAndIsMeasuredForTheWidthGiven) {
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins({});
    auto* parts = new SideBySide("parts");
    column->addWidget(parts);
    auto* upper = new QPushButton("upper");
    auto* lower = new QPushButton("lower");
    auto* wide = new QPushButton("wide");
    upper->setMinimumWidth(200);
    wide->setMinimumWidth(300);
    auto* first = new QVBoxLayout;
    first->addWidget(upper);
    first->addWidget(lower);
    parts->set_spacing(40);
    parts->add(first);
    parts->add(wide);

    page.show();
    page.resize(400, column->heightForWidth(400));
    pause_for(20ms);
    ASSERT_FALSE(parts->side_by_side_at(parts->width()));
    EXPECT_EQ(lower->y() - upper->geometry().bottom() - 1,
              parts->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, parts));
    EXPECT_EQ(wide->y() - lower->geometry().bottom() - 1, 40);

    const int row_height = column->heightForWidth(700);
    EXPECT_GE(row_height, upper->height() + lower->height());
    EXPECT_LT(row_height, column->heightForWidth(400));
    page.resize(700, row_height);
    pause_for(20ms);
    ASSERT_GT(wide->x(), upper->geometry().right());
    EXPECT_EQ(column->heightForWidth(700), row_height);
    EXPECT_EQ(parts->height(), row_height);
}

}  // namespace
}  // namespace tessmark::test
