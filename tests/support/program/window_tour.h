#pragma once

#include <functional>
#include <vector>

#include "support/program/program_test.h"

namespace tessmark::test {

/// Looks at a window as it is shown. `state` names the stop, the window and its state, as in
/// "zr4-frmSensors-failed" or "options-frmOptions-tabs-2", and is fit for a file name.
using WindowCheck = std::function<void(QWidget* window, const QString& state)>;

class WindowTour;

/// A validator, and the windows that are opened beside it.
struct TourStop {
    const char* name;
    sim::Options validator;
    std::function<void(WindowTour&)> visit;
};

/// Opens the window of every menu command and toolbar button, each tab of each, and the windows
/// and grown states that these lead to: a failed run's panels, the results, the sub-dialogs.
///
///     class Measured : public WindowTour, public testing::WithParamInterface<TourStop> {};
///     TEST_P(Measured, Fits) { visit(GetParam(), [](QWidget* window, const QString& state) {...});
///     } INSTANTIATE_TEST_SUITE_P(All, Measured, testing::ValuesIn(WindowTour::stops()),
///     stop_name);
class WindowTour : public ProgramTest {
public:
    static const std::vector<TourStop>& stops();

    /// Starts the program beside the stop's validator and calls `check` on every state shown.
    void visit(const TourStop& stop, const WindowCheck& check);

    /// Calls the check on the window as shown, and again with each other tab of it in front.
    void look_at(QWidget* window, const QString& label = {});

private:
    friend struct Stops;

    WindowCheck check_;
    QString stop_;
};

/// Names a parameterised case after its stop.
std::string stop_name(const testing::TestParamInfo<TourStop>& info);

}  // namespace tessmark::test
