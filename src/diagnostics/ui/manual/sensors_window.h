#pragma once

#include "diagnostics/manual/lens_response.h"
#include "diagnostics/ui/manual/sensors_form.h"
#include "diagnostics/ui/test_window.h"

namespace tessmark::diagnostics {

/// Tests and plots the lens sensors of a ZR3 or ZR4. It also holds the live view of one sensor.
class frmSensors : public TestWindow, private LensResponseTest::View {
public:
    frmSensors(const TestContext& context, SensorSlots& CalibrationSensors);

protected:
    void Form_Load() override;

private:
    void bttnTest_Click();
    void lv1_Click();
    void txtPWM_Change();
    /// Runs `activity` with the port, and then the live view of any sensor chosen meanwhile.
    void use_port(const QString& procedure, const std::function<void()>& activity);
    void RunSingleSensor(int slot);

    void paper_wait_ended() override;
    void sensor_started(int slot) override;
    void PlotReading(int slot, std::uint8_t reading) override;
    void sensor_judged(int slot, bool passed) override;
    bool stop_requested() const override { return StopRequested || closing(); }

    SensorSlots& sensors_;
    LensResponseTest test_;
    SensorsForm form_;
    bool StopRequested = false;
    bool using_port_ = false;
    std::optional<int> chosen_sensor_;
};

}  // namespace tessmark::diagnostics
