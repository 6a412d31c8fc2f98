/*
 * Visits every stop of the window tour and measures the layout in each state it reports. A window
 * must lie within the screen, its controls must be reachable and uncut, and the arrows of its tab
 * bars whole.
 */
#include "support/in_view.h"

#include <QScreen>

#include "support/program/window_tour.h"

namespace tessmark::test {
namespace {

/// Windows laid out for the smallest screen: they scroll down there, but never sideways.
const QStringList kFitTheSmallestScreen{"frmZTSettings"};

class OnThisScreen : public WindowTour, public testing::WithParamInterface<TourStop> {};

INSTANTIATE_TEST_SUITE_P(Each, OnThisScreen, testing::ValuesIn(WindowTour::stops()), stop_name);

TEST_P(OnThisScreen, EveryWindowIsWholeAndItsControlsCanBeBroughtIntoView) {
    visit(GetParam(), [](QWidget* window, const QString& state) {
        const std::string where = state.toStdString();
        EXPECT_TRUE(window_in_view(*window)) << where;
        EXPECT_THAT(controls_out_of_view(*window), testing::IsEmpty()) << where;
        EXPECT_THAT(clipped_controls(*window), testing::IsEmpty()) << where;
        EXPECT_THAT(cut_tab_arrows(*window), testing::IsEmpty()) << where;
        // Sideways scrolling is tolerated only on screens narrower than kFullScreenWidth, and even
        // there not for the windows listed above.
        if (window->screen()->availableGeometry().width() >= kFullScreenWidth ||
            kFitTheSmallestScreen.contains(window->objectName())) {
            EXPECT_THAT(scrolling_sideways(*window), testing::IsEmpty()) << where;
        }
    });
}

}  // namespace
}  // namespace tessmark::test
