#include "gxphost/session.h"
#include "support/fuzzing/scripted_device.h"

using namespace tessmark;
using tessmark::test::demand_encryption;
using tessmark::test::DeviceRun;

namespace {

constexpr int kMostCommands = 16;
/// The choice that ends the commands.
constexpr int kStop = 7;

/// A validator on the encrypted link: found, connected, and then given the commands that the
/// script chooses.
void use_validator(DeviceRun& run) {
    const PortGuard port = run.session.open_encrypted_port();
    GXPBNVModule& validator = run.session.encrypted_validator();
    if (!port || !validator.probe_encryption() || !validator.connect()) {
        return;
    }
    for (int step = 0; step < kMostCommands; ++step) {
        switch (run.choose(8)) {
        case 0:
            validator.poll();
            break;
        case 1:
            validator.record.EnableFlag = run.choose(2) == 0;
            validator.set_inhibits_enable();
            break;
        case 2:
            validator.hold();
            break;
        case 3:
            validator.reject();
            break;
        case 4:
            validator.read_option_table();
            break;
        case 5:
            validator.write_option_byte(kLinkModeEncrypted);
            break;
        case 6:
            run.session.encrypted_link().set_device_fixed_key({.high = 1, .low = 2});
            break;
        default:
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using tessmark::sim::Model;
    std::vector<DeviceRun::Recording> recordings;
    for (int command = 0; command < 7; ++command) {
        recordings.push_back(
            {"zt60_" + std::to_string(command),
             {.model = Model::ZT60},
             // The second takes a second choice.
             command == 1 ? std::vector{command, 0, kStop} : std::vector{command, kStop},
             demand_encryption});
    }
    DeviceRun::record_if_asked(use_validator, recordings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return DeviceRun::play(data, size, use_validator);
}
