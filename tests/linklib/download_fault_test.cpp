/*
 * Strikes a download with one fault at a chosen point and checks that it ends in the code for that
 * point and leaves the library usable. fault_cases crosses the places of the four kinds with the
 * mishaps. A test arms the simulated validator, runs the download on a second thread, waits until
 * the fault has struck, and perhaps aborts. It then clears the fault and expects an ordinary
 * download to succeed.
 */
#include <future>

#include "download_fixture.h"
#include "simulator/samples/samples.h"

namespace tessmark {
namespace {

using namespace std::chrono_literals;
using link::DownloadKind;
using sim::FaultKind;
using sim::Step;

/// A point in a download, and the code with which trouble there must end it.
struct Place {
    const char* name;
    // Says only where to strike; the test fills in the kind from the Mishap.
    sim::Fault fault;
    DownloadResultCode result;
    // Leaves out the Refusal case, and sets a shorter time limit after an abort or an unplugging.
    bool raw = false;
    // This place is reached only with a firmware file, so the test swaps the image first.
    bool needs_firmware = false;
};

struct Mishap {
    const char* name;
    FaultKind kind;
    // The test itself aborts once the fault has struck, while the device is silent and the library
    // is waiting for it.
    bool abort = false;
};

struct FaultCase {
    std::string name;
    DownloadKind kind;
    Place place;
    Mishap mishap;
};

const Place kSync{"Sync", {.command = {0x11}}, SYNC_CONNECTION_FAIL};
const Place kProgram{"Program", {.step = Step::Program}, PROG_COMMAND_FAIL};
const Place kHeader{"Header", {.step = Step::Header}, DATA_TRANSFER_FAIL};
const Place kRamCode{"RamCode", {.step = Step::RamCode}, DATA_TRANSFER_FAIL, true};

const std::vector<Place> kRamPlaces{kSync, kProgram, kHeader, kRamCode};

// The trouble on the second block comes when the transfer is already under way.
const std::vector<Place> kBlockPlaces{
    kSync,
    kProgram,
    kHeader,
    kRamCode,
    {"Content", {.step = Step::Content}, DATA_TRANSFER_FAIL, true},
    {"RawHeader", {.step = Step::RawHeader}, DATA_TRANSFER_FAIL, true},
    {"Block", {.step = Step::Block, .nth = 2}, DATA_TRANSFER_FAIL, true},
};

// Blocks are not raw here, so they can be refused as well, and the status and the reset have codes
// of their own.
const std::vector<Place> kPacketPlaces{
    kSync,
    {"Poll", {.command = {0x07}}, DEVICE_NOT_READY},
    {"Memory", {.command = {0x30, 0x05, 0x15}}, PROG_COMMAND_FAIL, false, true},
    {"FlashType", {.command = {0x30, 0x05, 0x3E}}, PROG_COMMAND_FAIL, false, true},
    kProgram,
    {"Block", {.step = Step::Block, .nth = 2}, DATA_TRANSFER_FAIL},
    {"Status", {.step = Step::Status}, PROG_STATUS_FAIL},
    {"Reset", {.command = {0x01}}, PROG_RESET_FAIL},
};

constexpr Mishap kMishaps[] = {
    {"Silence", FaultKind::Silence},     {"Refusal", FaultKind::Refusal},
    {"WrongEcho", FaultKind::WrongEcho}, {"Unplug", FaultKind::Unplug},
    {"Abort", FaultKind::Silence, true},
};

// Raw places get four mishaps, the others five. Fast and Combined have 3 × 5 + 4 × 4 = 31 cases
// each, Packet 8 × 5 = 40 and Ram 3 × 5 + 4 = 19, which makes 121.
std::vector<FaultCase> fault_cases() {
    std::vector<FaultCase> cases;
    const auto add = [&](const std::string& name, DownloadKind kind, const auto& places) {
        for (const Place& place : places) {
            for (const Mishap& mishap : kMishaps) {
                // The only way to refuse a raw step is a wrong echo.
                if (!place.raw || mishap.kind != FaultKind::Refusal) {
                    cases.push_back({name + place.name + mishap.name, kind, place, mishap});
                }
            }
        }
    };
    add("Fast", DownloadKind::Fast, kBlockPlaces);
    add("Packet", DownloadKind::Packet, kPacketPlaces);
    add("Ram", DownloadKind::RamProgram, kRamPlaces);
    add("Combined", DownloadKind::Combined, kBlockPlaces);
    return cases;
}

// GoogleTest also takes the test's name from this output, so names must be unique and free of
// spaces and punctuation.
void PrintTo(const FaultCase& fault_case, std::ostream* out) {
    *out << fault_case.name;
}

class DownloadFault : public test::DownloadFixture,
                      public testing::WithParamInterface<FaultCase> {};

TEST_P(DownloadFault, EndsInItsCodeAndTheNextDownloadWorks) {
    const Place& place = GetParam().place;
    const Mishap& mishap = GetParam().mishap;
    connect(GetParam().kind);
    // Kept so that the closing download uses the ordinary image even where the fault needed
    // firmware.
    const Bytes next_image = image;
    if (place.needs_firmware) {
        image = sim::samples::firmware_file(sim::Model::ZR4);
    }
    sim::Fault fault = place.fault;
    fault.kind = mishap.kind;
    validator->add_fault(fault);

    // If the assertion below returns early, the destructor of this future still waits for the
    // download to end, so the thread cannot outlive the fixture.
    auto result = std::async(std::launch::async, [this] { return download(); });
    // An abort before this point could end the download at an earlier place, with a different
    // code.
    ASSERT_TRUE(validator->wait_for_fault());
    if (mishap.abort) {
        link.GXPKillWaitTime();
    }
    // An abort or a lost port cuts the wait for an echo short, which is otherwise up to 18 s.
    const bool prompt = place.raw && (mishap.abort || mishap.kind == FaultKind::Unplug);
    // Only the time is judged here; get() then waits for as long as the download takes.
    EXPECT_EQ(result.wait_for(prompt ? 9s : 40s), std::future_status::ready);
    EXPECT_EQ(result.get(), place.result);
    expect_line_released();
    if (kind != DownloadKind::Packet) {
        EXPECT_TRUE(boxes().empty());
    }

    // With the device healthy again, a failure from here on points to state that the library kept
    // from the broken download.
    validator->clear_faults();
    validator->replug();
    image = next_image;
    expect_download_works();
}

INSTANTIATE_TEST_SUITE_P(Each, DownloadFault, testing::ValuesIn(fault_cases()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tessmark
