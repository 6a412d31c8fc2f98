#include "widgets/contents_scroller.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "support/user.h"
#include "widgets/controls.h"

namespace tessmark::test {
namespace {

// A note that wraps, in a group, is the contents of many windows: when its text grows, the group
// must grow with it and not cut it off.
TEST(ContentsScroller, GivesAGrownTextThatWrapsItsRoom) {
    QWidget window;
    auto* group = new QGroupBox("Progress");
    auto* note = new QLabel("Ready.");
    note->setWordWrap(true);
    (new QVBoxLayout(group))->addWidget(note);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(group);
    layout->addStretch();
    layout->addLayout(button_row({new QPushButton("Close")}));
    ContentsScroller::wrap(window);
    window.resize(300, 400);
    window.show();
    pause_for(20ms);

    note->setText(QString("Not confirmed: check the versions below. ").repeated(6));
    EXPECT_TRUE(
        eventually([&] { return group->height() >= group->heightForWidth(group->width()); }, 2s))
        << group->height() << " < " << group->heightForWidth(group->width());
}

}  // namespace
}  // namespace tessmark::test
