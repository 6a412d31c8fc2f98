#include "support/program/window_tour.h"

namespace tessmark::test {
namespace {

/// Every window, tab and grown state, in the language, palette and scale of the run. With
/// TESSMARK_SCREENSHOTS each is pictured, and its clipped controls are listed.
class Pictures : public WindowTour, public testing::WithParamInterface<TourStop> {};

INSTANTIATE_TEST_SUITE_P(Each, Pictures, testing::ValuesIn(WindowTour::stops()), stop_name);

TEST_P(Pictures, OfEveryWindowState) {
    int states = 0;
    visit(GetParam(), [&](QWidget* window, const QString& state) {
        EXPECT_TRUE(window->isVisible()) << state.toStdString();
        picture(window, state);
        ++states;
    });
    if (!IsSkipped()) {
        EXPECT_GT(states, 0);
    }
}

}  // namespace
}  // namespace tessmark::test
