/*
 * Runs the option-reading code over a session that DeviceRun drives from the fuzz input. The
 * recording entry and the playing entry share read_options, so both put the same code through its
 * requests.
 */
#include "options/note_validator/option_read.h"
#include "support/fuzzing/scripted_device.h"

using namespace tessmark;
using tessmark::test::DeviceRun;

namespace {

/// The option editor's read of everything that a validator holds.
void read_options(DeviceRun& run) {
    // The three callbacks do nothing, as no window follows the progress here.
    zr::OptionLink link(run.session, {[](int) {}, [](int) {}, [] {}});
    zr::GetData(link);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using tessmark::sim::Model;
    DeviceRun::record_if_asked(read_options, {{"zr3", {.model = Model::ZR3}},
                                              {"zr5", {.model = Model::ZR5}},
                                              {"zr60", {.model = Model::ZR60}},
                                              {"zr800", {.model = Model::ZR800}}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return DeviceRun::play(data, size, read_options);
}
