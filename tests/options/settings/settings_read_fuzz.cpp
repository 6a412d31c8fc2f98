/*
 * Plays fuzzer bytes as a scripted device to the settings read, and then to the update that writes
 * the same settings back. DeviceRun supplies the session and prompts to read_and_apply, both when
 * it plays an input and when it is asked to record the three simulated models.
 */
#include "formats/checksum.h"
#include "gxphost/download_watcher.h"
#include "options/settings/device_read.h"
#include "options/settings/option_update.h"
#include "support/fuzzing/scripted_device.h"

using namespace tessmark;
using tessmark::test::DeviceRun;

namespace {

/// The settings window's read, and then its Apply of what it read, unchanged.
void read_and_apply(DeviceRun& run) {
    zt::DeviceSettings device;
    // A failed read ends the run, so an update is only ever built on settings that were read.
    if (!zt::UpdateSettingData(run.session, device, [](int, int) {})) {
        return;
    }
    const auto crc = Global::LoadCrcTable(run.session.program_folder(), run.prompts);
    DownloadWatcher watcher(run.session);
    zt::UpdateOptionChanges(run.session, device, *crc, watcher, {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using tessmark::sim::Model;
    DeviceRun::record_if_asked(read_and_apply, {{"zt60", {.model = Model::ZT60}},
                                                {"zt120", {.model = Model::ZT120}},
                                                {"zr61", {.model = Model::ZR61}}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return DeviceRun::play(data, size, read_and_apply);
}
