/*
 * Runs the note check against a scripted simulator, with the fuzz input deciding the device's
 * behaviour and the buttons pressed between polls. DeviceRun supplies the session and the choices,
 * and check_notes starts the check, polls it and stops it. The same function serves recorded
 * sample runs and fuzzed ones.
 */
#include "notecheck/note_check.h"
#include "simulator/simulator.h"
#include "support/fuzzing/scripted_device.h"

using namespace tessmark;
using tessmark::test::DeviceRun;

namespace {

// Bounds a run whose check would go on asking for further ticks.
constexpr int kMostTicks = 40;

/// The note check's start-up on either link, and its polls, with the buttons pressed in between.
void check_notes(DeviceRun& run) {
    notecheck::NoteCheck check(run.session);
    // Choices are drawn from the input in order, so adding or moving a choose() call changes what
    // existing inputs mean.
    check.state.hold_escrow = run.choose(2) == 1;
    check.start();
    for (int tick = 0; tick < kMostTicks && check.next_tick(); ++tick) {
        check.tick();
        switch (run.choose(8)) {
        case 1:
            // Channels count from 1, hence the shift.
            check.toggle_channel(run.choose(16) + 1);
            break;
        case 2:
            check.reject();
            break;
        case 3:
            check.accept();
            break;
        case 4:
            check.end_escrow_mode();
            break;
        default:
            break;
        }
    }
    check.stop();
}

void insert_note(sim::Simulator& device) {
    device.command("insert 2");
}

// Encryption is demanded before the note goes in, so that its events are met on the encrypted
// link.
void insert_encrypted_note(sim::Simulator& device) {
    test::demand_encryption(device);
    insert_note(device);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using tessmark::sim::Model;
    // Each entry names a run and gives the simulated model and the step that puts a note in.
    DeviceRun::record_if_asked(
        check_notes, {{"zr5", {.model = Model::ZR5}, {}, insert_note},
                      {"zr60_held", {.model = Model::ZR60}, {1}, insert_note},
                      {"zt60_encrypted", {.model = Model::ZT60}, {}, insert_encrypted_note}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return DeviceRun::play(data, size, check_notes);
}
