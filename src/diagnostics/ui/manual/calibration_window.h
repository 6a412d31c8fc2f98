/*
 * Declares the calibration window, which inherits CalibrationData::View privately so that its own
 * data_ can call it back while other code cannot use it as a view.
 */
#pragma once

#include "diagnostics/manual/calibration_data.h"
#include "diagnostics/ui/test_window.h"

class QPushButton;
class QTreeWidget;

namespace tessmark::diagnostics {

/// Shows, exports and renews the calibration of a ZR3 or ZR4.
class frmCalibration : public TestWindow, private CalibrationData::View {
public:
    frmCalibration(const TestContext& context, SensorSlots& CalibrationSensors);

protected:
    void Form_Load() override;

private:
    void NewData();
    void bttnReinitialise_Click();
    void offer_export();

    void show_rows(const std::vector<CalibrationRow>& rows) override;
    void offer_get_data(bool offered) override;
    void show_waiting(bool waiting) override;
    // Lets data_ learn that the window is closing.
    bool stop_requested() const override { return closing(); }

    // Declared before the widget pointers, so it is constructed before they are set.
    CalibrationData data_;
    QTreeWidget* lv1;
    QWidget* frInfo;
    QPushButton* bttnGetData;
    QPushButton* bttnReinitialise;
    QPushButton* bttnExport;
};

}  // namespace tessmark::diagnostics
