#include "diagnostics/automatic/device_check.h"
#include "diagnostics/automatic/test_run.h"
#include "gxphost/device_operations.h"
#include "gxphost/download_watcher.h"
#include "simulator/hardware.h"
#include "support/fuzzing/scripted_device.h"

using namespace tessmark;
using namespace tessmark::diagnostics;
using tessmark::test::DeviceRun;

namespace {

constexpr std::chrono::seconds kLongestDownload(60);

class QuietBench : public BenchView {
public:
    void clear_progress() override {}
    void add_progress(const QStringList& /*lines*/) override {}
    void add_details(const QStringList& /*lines*/) override {}
    void show_status(const QString& /*text*/, bool /*urgent*/) override {}
    void show_link_state(const QString& /*reply*/, const QString& /*problem*/) override {}
    void hide_main_progress() override {}
    bool stop_requested() const override { return false; }
};

/// The automatic tests' window: its device check, the diagnostic program's download and the tests
/// that the script chooses.
void check_and_test(DeviceRun& run) {
    QuietBench view;
    TestBench bench{run.session, view, false, {}};
    PortGuard port = open_reported(run.session);
    port.keep_open();
    if (!check_device(bench)) {
        return;
    }
    const QString program = run.session.program_file(bench.layout.DiagRamFile);
    if (refusal_of_program(program)) {
        return;
    }
    {
        DownloadWatcher watcher(run.session);
        if (!watcher.start_ram_file(program, {})) {
            return;
        }
        wait_until([&] { return !run.session.commands().download_running(); }, kLongestDownload);
    }
    const int tests = run.choose(8);
    run_tests(bench, {.position = (tests & 1) == 0,
                      .lens = (tests & 2) == 0,
                      .stacker = (tests & 4) == 0,
                      .continue_after_failure = run.choose(2) == 0});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using tessmark::sim::Model;
    DeviceRun::record_if_asked(
        check_and_test,
        {{"zr5", {.model = Model::ZR5}},
         {"zr5_sync_sensor", {.model = Model::ZR5, .unit_code = sim::kSyncSensorUnit}},
         {"zr60", {.model = Model::ZR60}}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return DeviceRun::play(data, size, check_and_test);
}
