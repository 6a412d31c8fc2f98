/*
 * Checks that controls of the diagnostics windows stay in view once tests have been opened or run.
 * The fixture starts a simulated device, opens the diagnostics list, enables it and then opens one
 * test by double-clicking its row. Screenshots are taken just before the layout is measured.
 */
#include <QTreeWidget>

#include "support/in_view.h"
#include "support/program/program_test.h"

namespace tessmark::test {
namespace {

using sim::Model;

class InView : public ProgramTest {
protected:
    QWidget* diagnostics(const sim::Options& options) {
        start_with(options);
        trigger("mnuDiagnostics");
        QWidget* list = window("frmDiagnostics");
        click(list, "bttnEnable");
        return list;
    }
    // Rows count from zero, and diagnostics() must have opened the list first.
    QWidget* open_test(int row, const QString& name) {
        double_click_item(find<QTreeWidget>(window("frmDiagnostics"), "lv1")->topLevelItem(row));
        return window(name);
    }
};

TEST_F(InView, LensTestAfterAFailedRun) {
    diagnostics({.model = Model::ZR4});
    QWidget* lenses = open_test(1, "frmSensors");
    // The fault is set before the run, so that the window is measured with a failure on show.
    device().command("faulty x3-red");
    click(lenses, "bttnTest");
    pause_for(200ms);
    screenshot(lenses, "fit-lenses");
    EXPECT_THAT(controls_out_of_view(*lenses), testing::IsEmpty());
}

TEST_F(InView, AutomaticTests) {
    diagnostics({.model = Model::ZR5});
    QWidget* tests = open_test(0, "frmAutoTests");
    ASSERT_TRUE(eventually([&] { return find(tests, "bttnRun")->isEnabled(); }));
    screenshot(tests, "fit-auto");
    EXPECT_THAT(controls_out_of_view(*tests), testing::IsEmpty());
    click(tests, "bttnRun");
    QWidget* results = window("frmDiagResults");
    pause_for(200ms);
    screenshot(results, "fit-results");
    EXPECT_THAT(controls_out_of_view(*results), testing::IsEmpty());
    // The tests window is measured a second time, because the run may have changed its layout.
    EXPECT_THAT(controls_out_of_view(*tests), testing::IsEmpty());
}

}  // namespace
}  // namespace tessmark::test
