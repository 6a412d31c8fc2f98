#include "support/in_view.h"

#include "support/program/window_tour.h"

namespace tessmark::test {
namespace {

class OnThisScreen : public WindowTour, public testing::WithParamInterface<TourStop> {};

INSTANTIATE_TEST_SUITE_P(Each, OnThisScreen, testing::ValuesIn(WindowTour::stops()), stop_name);

TEST_P(OnThisScreen, EveryControlOfEveryWindowCanBeBroughtIntoView) {
    visit(GetParam(), [](QWidget* window, const QString& state) {
        EXPECT_THAT(controls_out_of_view(*window), testing::IsEmpty()) << state.toStdString();
    });
}

}  // namespace
}  // namespace tessmark::test
