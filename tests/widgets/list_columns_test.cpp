#include <QBoxLayout>
#include <QHeaderView>

#include "support/in_view.h"
#include "support/user.h"
#include "widgets/controls.h"

namespace tessmark::test {
namespace {

/// A window with one list of a name column and a value column, shown.
class ListColumns : public testing::Test {
protected:
    ListColumns() {
        (new QVBoxLayout(&window))->addWidget(list);
        list->setColumnWidth(0, 200);
        window.resize(420, 200);
        window.show();
        pause_for(20ms);
    }

    QWidget window;
    ListView* list = list_view("lvValues", {"Sensor", "Working PWM"});
};

TEST_F(ListColumns, ACutHeadingOrCellIsFoundAndAWideOneIsNot) {
    auto* row = new QTreeWidgetItem(list, {"X1 reflected blue", "100"});
    EXPECT_THAT(clipped_controls(window), testing::IsEmpty());

    list->setColumnWidth(0, 40);
    EXPECT_THAT(
        clipped_controls(window),
        testing::UnorderedElementsAre("lvValues: Sensor", "lvValues: Sensor: X1 reflected blue"));

    list->setColumnWidth(0, 200);
    // The last column fills the rest of the row, and still has too little room.
    const QString remark = "100 steps, and a remark longer than the row";
    row->setText(1, remark);
    EXPECT_THAT(clipped_controls(window), testing::ElementsAre("lvValues: Working PWM: " + remark));
}

TEST_F(ListColumns, OnlyAListSizedToItsContentsMayScrollSideways) {
    new QTreeWidgetItem(list, {"X1 reflected blue", "100"});
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(0, 600);
    pause_for(20ms);
    EXPECT_THAT(scrolling_sideways(window), testing::ElementsAre("lvValues"));

    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->resizeColumnToContents(1);
    list->setColumnWidth(1, 600);
    pause_for(20ms);
    EXPECT_THAT(scrolling_sideways(window), testing::IsEmpty());
}

}  // namespace
}  // namespace tessmark::test
