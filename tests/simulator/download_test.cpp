#include <gtest/gtest.h>

#include "bare_host.h"
#include "simulator/samples/samples.h"

namespace tessmark::sim {
namespace {

const Bytes kPoll{0x07};
const Bytes kSoftwareError{0xF6};

bool download(Simulator& simulator, const Bytes& file) {
    BareHost host(simulator);
    return file[0] == 'P' ? host.download_blocks(file) : host.download_packets(file);
}

TEST(Download, EachSampleIsTakenAndReported) {
    const struct {
        Model model;
        std::string file;
        std::string firmware;
        std::string dataset;
    } cases[] = {
        {Model::ZR3, "ZR3.zr3", "ZR3021904GXP040", "GBP01001"},
        {Model::ZR4, "ZR4.cr3", "ZR4021704GXP040", "EUR01002"},
        {Model::ZR5, "ZR5.cr5", "ZR5032504GXP040", "EUR01902"},
        {Model::ZR60, "ZR60.zr60", "ZR6032704GXP040", "GBP01A01"},
        {Model::ZR61, "ZR61.zt1", "ZR6133204GXP040", "EUR01B02"},
        {Model::ZR800, "ZR800.zt1", "ZR08004101507000", "EUR01602"},
    };
    const Files files = samples::all();
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.file);
        Simulator simulator({.model = expected.model});
        ASSERT_TRUE(download(simulator, files.at(expected.file)));
        EXPECT_EQ(simulator.last_download(), files.at(expected.file));
        const State state = simulator.state();
        EXPECT_FALSE(state.software_error);
        EXPECT_EQ(state.firmware, expected.firmware);
        EXPECT_EQ(state.dataset().code, expected.dataset);
    }
}

TEST(Download, ATableDeviceTakesTheHeadersRateAndReportsItsNewChannels) {
    Simulator simulator({.model = Model::ZT60});
    BareHost host(simulator);
    Bytes file = samples::zt1(Model::ZT60);
    put_be(file, {68, 4}, 115200);
    ASSERT_TRUE(host.download_blocks(file, 115200));
    EXPECT_EQ(host.ask({0x05}),
              joined({Bytes{0xF0, 0}, ascii("0410EUR"),
                      Bytes{0, 0, 1, 4, 5, 10, 20, 50, 2, 2, 2, 2, 0, 0, 100, 4}}));
    const Bytes interfaces = host.read_memory(0x37FF80, 4);
    EXPECT_EQ(interfaces[125], 7);
    EXPECT_EQ(get_text(interfaces, {112, 3}), "GXP");
    EXPECT_EQ(get_text(interfaces, {96, 3}), "PL1");
}

TEST(Download, AnOlderDatasetLandsInItsThreeAreas) {
    Simulator simulator({.model = Model::ZR4, .address = 1, .serial_number = 0x04030201});
    BareHost host(simulator, 1);
    const Bytes file = samples::cr3(Model::ZR4, {}, samples::FaceFormat::Spf);
    ASSERT_TRUE(host.download_packets(file));
    EXPECT_EQ(host.read_memory(0x0FFB00, 3), copy_of(cut(file, 128, 128)));
    EXPECT_EQ(host.read_memory(0x0C0000, 3), copy_of(cut(file, 896 + 8 * 32, 128)));
    EXPECT_EQ(get_text(host.read_memory(0x0FFA80, 3), {96, 32}), get_text(file, {896, 32}));
    EXPECT_EQ(get_text(host.read_memory(0x0FFA00, 3), {96, 11}), "EUR20 FRONT");

    const Bytes identity = host.read_memory(0x0FFE64, 3);
    EXPECT_EQ(identity[1], 1);
    EXPECT_EQ(get_text(identity, {47, 19}), "ZR4021704GXP040\x01\x02\x03\x04");
    EXPECT_EQ(identity[103], 6);
}

TEST(Download, ANewerDatasetLandsInBothItsWindows) {
    Simulator simulator({.model = Model::ZR5});
    BareHost host(simulator);
    ASSERT_TRUE(host.download_blocks(samples::cr5(Model::ZR5)));
    EXPECT_EQ(get_text(host.read_memory(0x12000, 4), {34, 8}), "EUR01902");
    EXPECT_EQ(get_text(host.read_memory(0xFE007F80, 4), {96, 10}), "EUR5 FRONT");
}

TEST(Download, AFileForOtherHardwareIsRefusedWithoutHarm) {
    const std::pair<Model, Bytes> cases[] = {
        {Model::ZR3, samples::cr3(Model::ZR4)},
        {Model::ZR4, samples::firmware_file(Model::ZR3)},
        {Model::ZR4, samples::cr5(Model::ZR5)},
        {Model::ZR5, samples::cr3(Model::ZR3)},
        {Model::ZR5, samples::cr5(Model::ZR60)},
        {Model::ZR60, samples::firmware_file({Model::ZR60, kSyncSensorUnit})},
        {Model::ZT30, samples::zt1(Model::ZT60)},
    };
    for (const auto& [model, file] : cases) {
        Simulator simulator({.model = model});
        EXPECT_FALSE(download(simulator, file));
        EXPECT_FALSE(simulator.state().software_error);
    }
}

TEST(Download, ADamagedFileLeavesASoftwareError) {
    for (auto [model, file] : {std::pair{Model::ZR3, samples::cr3(Model::ZR3)},
                               std::pair{Model::ZT30, samples::zt1(Model::ZT30)}}) {
        Simulator simulator({.model = model});
        file.back() ^= 1;
        EXPECT_TRUE(download(simulator, file));
        EXPECT_EQ(BareHost(simulator).ask(kPoll), kSoftwareError);
    }
}

TEST(Download, AfterAnInterruptionTheNextOneWorks) {
    const struct {
        Options options;
        Fault fault;
        bool flash_erased;
    } cases[] = {
        {{}, {.kind = FaultKind::Refusal, .step = Step::Header}, false},
        {{}, {.kind = FaultKind::WrongEcho, .step = Step::RamCode}, false},
        {{}, {.kind = FaultKind::WrongEcho, .step = Step::Content}, false},
        {{}, {.kind = FaultKind::WrongEcho, .step = Step::RawHeader}, false},
        {{}, {.kind = FaultKind::Unplug, .step = Step::Block, .nth = 2}, true},
        {{.usb = true}, {.kind = FaultKind::WrongEcho, .step = Step::Block}, true},
        {{.model = Model::ZR3}, {.kind = FaultKind::Refusal, .step = Step::Block, .nth = 9}, true},
        {{.model = Model::ZR3}, {.kind = FaultKind::Refusal, .step = Step::Status}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const Model model = test.options.model;
        const Bytes file = model == Model::ZR3 ? samples::cr3(model) : samples::zt1(model);
        Simulator simulator(test.options);
        simulator.add_fault(test.fault);
        EXPECT_FALSE(download(simulator, file));
        EXPECT_EQ(simulator.state().software_error, test.flash_erased);
        simulator.clear_faults();
        simulator.replug();
        EXPECT_TRUE(download(simulator, file));
        EXPECT_FALSE(simulator.state().software_error);
    }
}

TEST(Download, ProgramsLeaveTheFlashAlone) {
    Simulator simulator({.model = Model::ZR5});
    Bytes options = joined({samples::program(Model::ZR5, '0', "options"), Bytes(5000, 1)});
    put_be(options, {17, 4}, 5000);
    for (const Bytes& file : {samples::program(Model::ZR5, 'b', "tests"), options}) {
        EXPECT_TRUE(download(simulator, file));
        EXPECT_EQ(simulator.last_download(), file);
        EXPECT_FALSE(simulator.state().software_error);
    }
}

}  // namespace
}  // namespace tessmark::sim
