/*
 * Fuzzes the questions asked before a download by letting the input decide what the device
 * answers. The return values are ignored, since the target looks for crashes and not for
 * particular results.
 */
#include "programming/attached_validator.h"
#include "simulator/simulator.h"
#include "support/fuzzing/scripted_device.h"

using namespace tessmark;
using tessmark::test::demand_encryption;
using tessmark::test::DeviceRun;

namespace {

/// The programming job's questions before a download: what the validator is, and whether one
/// answers at all.
void enquire(DeviceRun& run) {
    // One choice is taken from the input: 0 gives OnDemand and 1 gives Always.
    const auto probe =
        run.choose(2) == 0 ? programming::LinkProbe::OnDemand : programming::LinkProbe::Always;
    programming::identify_validator(run.session, probe);
    programming::look_for_validator(run.session);
}

void break_software(sim::Simulator& device) {
    device.with([](sim::Device& unit) { unit.state().software_error = true; });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using tessmark::sim::Model;
    // Seeds are recorded by running enquire against simulated validators. The {1} in zt60_probed
    // selects the Always branch, and the last field prepares the device beforehand.
    DeviceRun::record_if_asked(
        enquire, {{"zr5", {.model = Model::ZR5}},
                  {"zr3", {.model = Model::ZR3}},
                  {"zr4_serial_in_memory", {.model = Model::ZR4, .serial_command = false}},
                  {"zt60_probed", {.model = Model::ZT60}, {1}},
                  {"zt60_encrypted", {.model = Model::ZT60}, {}, demand_encryption},
                  {"zr60_software_error", {.model = Model::ZR60}, {}, break_software}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return DeviceRun::play(data, size, enquire);
}
