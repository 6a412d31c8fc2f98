#include <QTabWidget>

#include "support/program/window_tour.h"

namespace tessmark::test {
namespace {

using testing::IsEmpty;

/// A page that a window hides is of no use to its device or file: with its tab hidden it must
/// also be out of reach of the keyboard, the wheel and the accelerators.
class HiddenPages : public WindowTour, public testing::WithParamInterface<TourStop> {};

INSTANTIATE_TEST_SUITE_P(Each, HiddenPages, testing::ValuesIn(WindowTour::stops()), stop_name);

TEST_P(HiddenPages, AreOutOfReachInEveryWindowState) {
    visit(GetParam(), [&](QWidget* window, const QString& state) {
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (tabs->isVisible()) {
                EXPECT_TRUE(tabs->isTabVisible(tabs->currentIndex())) << state.toStdString();
                EXPECT_THAT(hidden_pages_reached(tabs), IsEmpty()) << state.toStdString();
            }
        }
    });
}

}  // namespace
}  // namespace tessmark::test
