#include "gxphost/cctalk_key_operations.h"
#include "gxphost/device_operations.h"
#include "gxphost/kb7_info.h"
#include "support/fuzzing/scripted_device.h"

using namespace tessmark;
using tessmark::test::DeviceRun;
using tessmark::test::kScriptedPort;

namespace {

constexpr int kMostOperations = 12;
/// The choice that ends the operations.
constexpr int kStop = 14;

/// The exchanges that several windows share, as many as the script has replies for, in the order
/// that it chooses, and the adapter's driver check with a version that a reply gives.
void run_operations(DeviceRun& run) {
    Session& session = run.session;
    for (int step = 0; step < kMostOperations; ++step) {
        switch (run.choose(kStop + 1)) {
        case 0:
            Global::ReadEEBlock(session, static_cast<std::uint8_t>(run.choose(32)));
            break;
        case 1:
            Global::WriteEEBlock(session, 2, {},
                                 run.choose(2) == 0 ? EeLayout::ZR3Type : EeLayout::ZR5Type);
            break;
        case 2:
            Global::GetDeviceTypeText(session);
            break;
        case 3:
            Global::GetFirmwareNumber(session);
            break;
        case 4:
            Global::PollDevice(session);
            break;
        case 5:
            Global::ReadInterfaceTable(session);
            break;
        case 6:
            Global::SetProgSpeed(session);
            break;
        case 7:
            Global::WaitForReset(session);
            break;
        case 8:
            GetSerialNumber(session);
            break;
        case 9:
            GetDataset(session);
            break;
        case 10:
            GetFullFirmware(session);
            break;
        case 11:
            Global::GetKeyProtectionState(session);
            break;
        case 12:
            Global::SetDefaultKeyBlock31(session);
            break;
        case 13: {
            const QString serial_number = mKB7Info::get_kb7_port_name(kScriptedPort);
            mKB7Info::read_port_name(serial_number);
            mKB7Info::driver_is_outdated(kScriptedPort, GetFullFirmware(session));
            break;
        }
        default:
            return;
        }
        session.commands().close_port();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using tessmark::sim::Model;
    std::vector<DeviceRun::Recording> recordings;
    recordings.push_back({"zr5_eeprom", {.model = Model::ZR5}, {0, 2, kStop}});
    // The link library stays at the speed that SetProgSpeed reaches, so that one comes last.
    for (const int operation : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 6}) {
        // The first two take a second choice.
        recordings.push_back(
            {"zt60_" + std::to_string(operation),
             {.model = Model::ZT60},
             operation < 2 ? std::vector{operation, 2, kStop} : std::vector{operation, kStop}});
    }
    DeviceRun::record_if_asked(run_operations, recordings);
    // The scripted port is a download adapter's.
    DeviceRun::set_port_kind("kb7");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return DeviceRun::play(data, size, run_operations);
}
