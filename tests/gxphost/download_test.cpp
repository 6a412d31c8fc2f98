#include "base/download_header.h"
#include "gxphost/array_download.h"
#include "gxphost/download_watcher.h"
#include "simulator/samples/samples.h"
#include "support/program/host_test.h"

namespace tessmark::test {
namespace {

namespace samples = sim::samples;

class Download : public HostTest {
protected:
    DownloadWatcher::Observer observer() {
        return {.progress = [this](const DownloadProgress& now) { seen.push_back(now); },
                .finished =
                    [this](std::int32_t code) {
                        codes.push_back(code);
                        EXPECT_FALSE(session().port_gate().busy());
                    }};
    }

    /// Whether commands follow the current address again.
    bool override_is_lifted() {
        const int before = device().count({0x11});
        commands().set_address(5);
        commands().set_retry_parameters({.timeout_seconds = 1, .retries = 0});
        const PortGuard port = session().open_port();
        commands().sync();
        return eventually([&] { return device().count({0x11}) > before; }) &&
               device().record().commands.back().address == 5;
    }

    std::vector<DownloadProgress> seen;
    std::vector<std::int32_t> codes;
};

TEST_F(Download, TheWatcherHoldsThePortUntilTheFinalCode) {
    start_with({.model = Model::ZR5, .address = 80});
    const Bytes file = samples::cr5(Model::ZR5);
    DownloadWatcher watcher(session());
    const auto started = watcher.start_file(sandbox.write("a b.cr5", file), observer());
    ASSERT_TRUE(started);
    EXPECT_TRUE(session().port_gate().busy());
    EXPECT_FALSE(watcher.start_array({}, {}));
    EXPECT_EQ(commands().poll().status(), REPLY_PORT_NOT_OPEN);

    EXPECT_EQ(watcher.wait(), DOWNLOAD_COMPLETE);
    EXPECT_THAT(codes, ElementsAre(DOWNLOAD_COMPLETE));
    EXPECT_EQ(device().last_download(), file);
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const DownloadProgress& progress) {
        return phase_text(progress.ram.phase) == GetString(Text::StageSendUpdateCommand) &&
               progress.block_count == started.block_count;
    }));
    EXPECT_TRUE(port_is_closed());
}

TEST_F(Download, ARamProgramIsFollowedThroughItsOwnWord) {
    start_with({.model = Model::ZR5, .address = 80});
    const Bytes file = samples::program(Model::ZR5, NewerHeader::kRamProgram, "any");
    DownloadWatcher watcher(session());
    ASSERT_TRUE(watcher.start_ram_file(sandbox.write("any.ram", file), observer()));
    EXPECT_EQ(watcher.wait(), DOWNLOAD_COMPLETE);
    EXPECT_EQ(device().record().downloads.at(0).kind, sim::Download::Kind::RamProgram);
}

TEST_F(Download, APacketDownloadLeavesNoAddressOverride) {
    start_with({.model = Model::ZR4, .address = 80});
    const Bytes file = samples::cr3(Model::ZR4);
    std::int32_t blocks = 0;
    ASSERT_TRUE(Global::StartFileDownload(session(), blocks, sandbox.write("a.cr3", file), kPort));
    ASSERT_TRUE(eventually([&] { return is_final(session().link().GetDownloadData()); }));
    EXPECT_EQ(device().last_download(), file);
    EXPECT_TRUE(override_is_lifted());
}

TEST_F(Download, AFailedStartLeavesNeitherOverrideNorLeaseNorPort) {
    start_with({.model = Model::ZR5, .address = 80});
    Bytes truncated = samples::cr5(Model::ZR5);
    truncated.pop_back();
    DownloadWatcher watcher(session());
    ASSERT_TRUE(commands().open_port(kPort));
    EXPECT_EQ(watcher.start_array(truncated, observer()).failure, READ_FILE_ERROR);
    EXPECT_EQ(watcher.start_array({'P'}, observer()).failure, NOT_PRV_FILE);
    EXPECT_EQ(Global::DownloadResultName(watcher.start_file("missing", observer()).failure),
              "OPEN_FILE_ERROR");
    EXPECT_EQ(watcher.wait(), OPEN_FILE_ERROR);
    EXPECT_THAT(codes, IsEmpty());
    EXPECT_FALSE(session().port_gate().busy());
    EXPECT_TRUE(port_is_closed());
    EXPECT_TRUE(override_is_lifted());
}

TEST_F(Download, AFailureIsReportedAndADestroyedWatcherAborts) {
    start_with({.model = Model::ZR5});
    device().add_fault(
        {.kind = FaultKind::Refusal, .step = sim::Step::Header, .times = 1, .reply = {0xF9}});
    device().add_fault({.kind = FaultKind::Silence, .step = sim::Step::RamCode});
    {
        DownloadWatcher watcher(session());
        ASSERT_TRUE(watcher.start_array(samples::cr5(Model::ZR5), observer()));
        EXPECT_EQ(watcher.wait(), HEADER_FAIL);
        ASSERT_TRUE(watcher.start_array(samples::cr5(Model::ZR5), observer()));
        ASSERT_TRUE(device().wait_for_fault(2));
    }
    EXPECT_THAT(codes, ElementsAre(HEADER_FAIL));
    EXPECT_FALSE(commands().download_running());
    EXPECT_FALSE(session().port_gate().busy());
    EXPECT_TRUE(port_is_closed());
}

TEST_F(Download, AFastArrayDownloadTriesOnceMoreAtTheDefaultRate) {
    start_with({.address = 80});
    ASSERT_TRUE(session().open_port());
    device().add_fault({.kind = FaultKind::Refusal, .step = sim::Step::Program, .times = 1});
    QStringList captions;
    const QString path = sandbox.write("a.zt1", samples::zt1(Model::ZT60));
    EXPECT_EQ(gxp_download_file_fast(session(), path, 115200,
                                     {.label = [&](const QString& text) { captions << text; }}),
              kArrayDownloadComplete);
    EXPECT_EQ(device().count({0x0B, 0x03}), 2);
    EXPECT_EQ(ByteView(device().last_download()).be32(NewerHeader::kBaud), 38400);
    EXPECT_FALSE(captions.filter("Block : ").empty());
}

TEST_F(Download, AnArrayDownloadThatFailsEarlyClosesThePort) {
    start_with({});
    ASSERT_TRUE(session().open_port());
    Bytes image = samples::zt1(Model::ZT60);
    device().add_fault({.kind = FaultKind::Refusal, .step = sim::Step::Program});
    EXPECT_EQ(download_array_fast(session(), image, 38400), 9);
    EXPECT_EQ(device().count({0x0B, 0x03}), 1);

    answer({0x11}, {0xF8});
    EXPECT_EQ(download_array(session(), image), 0);
    EXPECT_TRUE(port_is_closed());
    EXPECT_EQ(gxp_download_file_fast(session(), sandbox.file(""), 38400), 0);
}

TEST(FirmwareVersionOfAFile, IsReadFromEitherLayout) {
    for (const Model model : {Model::ZR3, Model::ZR5}) {
        EXPECT_EQ(get_firmware_version_from_file(samples::firmware_file(model)),
                  samples::firmware_text(model));
    }
    EXPECT_EQ(get_firmware_version_from_file(samples::cr5(Model::ZR5)), "");
}

}  // namespace
}  // namespace tessmark::test
