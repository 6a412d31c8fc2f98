/*
 * Plays a scripted validator against the manual calibration, lens and position procedures, with
 * views that show nothing. Choices drawn from the run pick the procedure and, for the position
 * test, the model. Results are not compared with anything: a round only has to come to its end.
 */
#include "diagnostics/manual/calibration_data.h"
#include "diagnostics/manual/lens_response.h"
#include "diagnostics/manual/position_sensors.h"
#include "support/fuzzing/scripted_device.h"

using namespace tessmark;
using namespace tessmark::diagnostics;
using tessmark::test::DeviceRun;

namespace {

// Its stop_requested() stays false, so a wait has to end by itself and not through the user.
class QuietCalibration : public CalibrationData::View {
public:
    void show_rows(const std::vector<CalibrationRow>& /*rows*/) override {}
    void offer_get_data(bool /*offered*/) override {}
    void show_waiting(bool /*waiting*/) override {}
    bool stop_requested() const override { return false; }
};

class QuietLensTest : public LensResponseTest::View {
public:
    void paper_wait_ended() override {}
    void sensor_started(int /*slot*/) override {}
    void PlotReading(int /*slot*/, std::uint8_t /*reading*/) override {}
    void sensor_judged(int /*slot*/, bool /*passed*/) override {}
    bool stop_requested() const override { return false; }
};

/// One of the three windows of a ZR3's or ZR4's diagnostics, from its reading of the validator's
/// calibration to the end of its test.
void run_manual_test(DeviceRun& run) {
    // The calibration list and the lens test both work on this array, so its slots are filled
    // before either is built.
    SensorSlots sensors;
    for (int slot = 0; slot < kSensorSlots; ++slot) {
        sensors[slot] = make_sensor(slot);
    }
    switch (run.choose(3)) {
    case 0: {
        QuietCalibration view;
        CalibrationData calibration(run.session, sensors, view);
        calibration.NewData();
        calibration.reinitialise();
        calibration.table();
        break;
    }
    case 1: {
        QuietLensTest view;
        LensResponseTest test(run.session, sensors);
        test.InitSensors();
        // A failed read of the calibration ends the round here, without a lens run.
        if (test.ReadSensorCalibration()) {
            test.run(view);
        }
        break;
    }
    default: {
        const QString model = run.choose(2) == 0 ? kZR3 : QStringLiteral("ZR4");
        if (ReadPositionCalibration(run.session)) {
            overall_verdict(test_position_sensors(run.session, model, [] {}));
        }
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using tessmark::sim::Model;
    // The numbers answer choose() in order: {2, 1} takes the default branch and then, as 1 is not
    // 0, the ZR4.
    DeviceRun::record_if_asked(run_manual_test,
                               {{"calibration", {.model = Model::ZR3}, {0}},
                                {"lens_response", {.model = Model::ZR3}, {1}},
                                {"position_sensors", {.model = Model::ZR4}, {2, 1}}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return DeviceRun::play(data, size, run_manual_test);
}
