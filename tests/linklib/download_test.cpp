/*
 * Runs whole downloads against a simulated validator and checks the bytes, padding, rate and
 * address that arrive, as well as refusals, aborts and the state left behind. EachKind holds the
 * rules that all four kinds share; the other tests connect one kind and bend its image or its
 * device. A test connects first and edits the image before starting, because the starter helper
 * writes it to a file at that moment.
 */
#include <future>
#include <sstream>

#include <gmock/gmock.h>

#include "base/download_header.h"
#include "download_fixture.h"
#include "linklib/codec/frame.h"
#include "simulator/samples/samples.h"
#include "terminal/test_terminal.h"

namespace tessmark {
namespace {

using namespace std::chrono_literals;
using link::DownloadKind;
using sim::FaultKind;
using sim::Step;

class Download : public test::DownloadFixture {
protected:
    /// Changes the lengths of a newer image. The validator will take it but not install it.
    void reshape(int ram_length, int data_length) {
        // Only the header survives; RAM code and data are replaced, in that order. Both lengths
        // and the XOR check of the RAM code are then rewritten so that the header describes the
        // new body.
        const Bytes ram_code = sim::noise(ram_length, "ram");
        image.resize(NewerHeader::kSize);
        append(image, ram_code);
        append(image, sim::noise(data_length, "data"));
        header().set_be32(NewerHeader::kRamLength, ram_length);
        header().set_u8(NewerHeader::kRamCheck, sim::xor_of(ram_code));
        header().set_be32(NewerHeader::kDataLength, data_length);
    }

    // Made afresh for each use, because reshape resizes the image and may move its bytes.
    ByteEditor header() { return image; }
    // The first download, not the latest; at() throws if none arrived.
    sim::Download arrived() { return validator->record().downloads.at(0); }

    void set_block_size(int size) {
        validator->with([&](sim::Device& device) { device.state().block_size = size; });
    }

    RamDownloadStatus ram_status() {
        RamDownloadStatus status{};
        link.GetRamDownloadStatus(&status);
        return status;
    }
};

class EachKind : public Download, public testing::WithParamInterface<DownloadKind> {};

TEST_P(EachKind, ArrivesExactlyAtTheAddressThatWasSet) {
    connect(GetParam(), {.address = 80});
    link.SetDownloadGXPAddress(80);
    expect_download_works();
    EXPECT_EQ(validator->record().baud_errors, 0);
    EXPECT_EQ(arrived().baud, kind == Kind::Packet ? 28800 : 38400);
    // The packet kind keeps the address after a download, while for the others it reads 0 again.
    EXPECT_EQ(link.GetDownloadGXPAddress(), kind == Kind::Packet ? 80 : 0);
    EXPECT_EQ(ram_status().phase, RAM_PHASE_IDLE);
}

TEST_P(EachKind, HasThePortToItselfAndNeverShowsAnEarlierSuccess) {
    connect(GetParam());
    expect_download_works();
    // The resend a second later keeps the worker busy for the calls below.
    validator->add_fault({.kind = FaultKind::Silence, .step = Step::Program, .times = 2});
    ASSERT_LT(start(), DOWNLOAD_COMPLETE);
    // The word still held DOWNLOAD_COMPLETE from the first download. It must be reset before the
    // starter returns, or a caller who polls would take the old success for the new one.
    EXPECT_LT(word(), DOWNLOAD_COMPLETE);

    // While the worker has the port, a command and a second start are refused. Closing the port or
    // changing the rate or the address must not disturb the transfer, which still has to complete.
    EXPECT_EQ(command({0x0A}).status, REPLY_PORT_NOT_OPEN);
    EXPECT_EQ(start(), PORT_OPEN_FAIL);
    link.CloseComm();
    link.SetBaud(1200);
    link.SetDownloadGXPAddress(3);
    EXPECT_EQ(wait_for_result(), DOWNLOAD_COMPLETE);
    EXPECT_EQ(validator->record().downloads.size(), 2);
    EXPECT_EQ(validator->count({0x0A}), 0);
}

TEST_P(EachKind, AFileThatIsOneByteShortIsRefusedUnsent) {
    connect(GetParam());
    image.pop_back();
    EXPECT_EQ(start(), READ_FILE_ERROR);
    // The length is checked before anything is sent, so the device has seen no command.
    EXPECT_TRUE(validator->record().commands.empty());
}

TEST_P(EachKind, ARefusedHeaderHasItsOwnCode) {
    connect(GetParam());
    // The two header formats keep the type code at different offsets.
    header().set_u8(kind == Kind::Packet ? int{OlderHeader::kTypeCode} : NewerHeader::kTypeCode,
                    77);
    EXPECT_EQ(download(), HEADER_FAIL);
    expect_line_released();
}

TEST_P(EachKind, AnAbortStopsATransferThatIsGoingWell) {
    connect(GetParam(), {.paced = true});
    if (kind != Kind::Packet) {
        // At 38400 baud and ten bits a byte, 64 KiB take about 17 s, so the abort falls well
        // inside the transfer.
        reshape(64 * 1024, 4096);
    }
    ASSERT_LT(start(), DOWNLOAD_COMPLETE);
    // Waits until file data is on its way; an abort during an earlier step would end in that
    // step's code.
    ASSERT_TRUE(validator->wait_until([](sim::Device& device) {
        return carries_file_data(device.record().commands.back().step);
    }));
    link.GXPKillWaitTime();
    EXPECT_EQ(wait_for_result(), DATA_TRANSFER_FAIL);
    EXPECT_TRUE(validator->record().downloads.empty());
}

std::string kind_name(const testing::TestParamInfo<DownloadKind>& info) {
    // The names go by position, so they must stay in the order of the values listed below.
    return std::array{"Fast", "Packet", "Ram", "Combined"}.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(Download, EachKind,
                         testing::Values(DownloadKind::Fast, DownloadKind::Packet,
                                         DownloadKind::RamProgram, DownloadKind::Combined),
                         kind_name);

TEST_F(Download, TheStartersRefusals) {
    connect(Kind::Packet);
    EXPECT_EQ(link.DownloadFile((folder / "missing").c_str(), kPort), OPEN_FILE_ERROR);
    EXPECT_EQ(ram_status().phase, RAM_PHASE_READING_FILE);
    EXPECT_EQ(link.DownloadFile(file_of({}).c_str(), kPort), READ_FILE_ERROR);
    // Three bytes are too few to be read as a header. The 256 zero bytes in the next check are
    // enough, so there it is the content that is refused.
    EXPECT_EQ(link.DownloadFile(file_of({'P', 'R', 'V'}).c_str(), kPort), READ_FILE_ERROR);
    EXPECT_EQ(link.DownloadFile(file_of(Bytes(256)).c_str(), kPort), NOT_PRV_FILE);
    // A good packet image is still the wrong format for the RAM starter.
    EXPECT_EQ(link.DownloadRamFile(file_of(image).c_str(), kPort), NOT_PRV_FILE);
    // Only kPort is mapped to a device, so the next number cannot be opened.
    EXPECT_EQ(link.DownloadArrayData(image.data(), kPort + 1), PORT_OPEN_FAIL);
    header().set_u8(OlderHeader::kTypeCode, 0x64);
    EXPECT_EQ(start(), SECURITY_PROTECTED_FILE);
    EXPECT_TRUE(validator->record().commands.empty());
}

TEST_F(Download, OneThatStartsWhileAnotherShowsItsBoxKeepsItsFile) {
    connect(Kind::Fast);
    std::int32_t nested = PORT_OPEN_FAIL;
    // The box appears while the outer call is still running, so this start is nested inside it.
    // The outer call's failure must not replace the nested download's file or result. Since nested
    // begins as PORT_OPEN_FAIL, the test also fails if no box appears.
    set_message_box_hook([&](const MessageBox&) { nested = start(); });
    EXPECT_EQ(link.DownloadFile(file_of(image).c_str(), kPort + 1), PORT_OPEN_FAIL);
    ASSERT_LT(nested, DOWNLOAD_COMPLETE);
    EXPECT_EQ(wait_for_result(), DOWNLOAD_COMPLETE);
    EXPECT_TRUE(validator->last_download() == image);
}

TEST_F(Download, AnArrayGetsTheOptionFlagAndOnlyItsLastBlockIsPadded) {
    connect(Kind::Fast);
    reshape(300, 5000);
    // The device's block of 8192 is four times this size. One such block holds all 5000 bytes and
    // leaves 3192 to be filled with 0xFF.
    header().set_be16(NewerHeader::kBlockSize, 2048);
    header().set_be32(NewerHeader::kBaud, 115200);
    set_block_size(8192);
    link.SetDownloadOptionFlag(3);
    EXPECT_EQ(link.DownloadArrayData(image.data(), kPort), 2);
    ASSERT_EQ(wait_for_result(), DOWNLOAD_COMPLETE);
    // The flag was set as 3 but reads 1, and it is found in the caller's own array, so the
    // comparison below includes it.
    EXPECT_EQ(image[NewerHeader::kOptionFlag], 1);
    EXPECT_TRUE(arrived().image == image);
    EXPECT_TRUE(arrived().padding == Bytes(8192 - 5000, 0xFF));
    EXPECT_EQ(arrived().baud, 115200);
}

TEST_F(Download, AnUnusableBlockSizeEndsItBeforeTheHeader) {
    connect(Kind::Fast);
    for (const int size : {0, 4100, 2048}) {
        set_block_size(size);
        EXPECT_EQ(download(), DATA_TRANSFER_FAIL) << size;
    }
    // Two commands for each of the three attempts: the transfer stops before the header is sent.
    EXPECT_EQ(validator->record().commands.size(), 3 * 2);

    // The device still asks for 2048, which was refused a moment ago. The smaller block size in
    // the header is what makes it acceptable.
    header().set_be16(NewerHeader::kBlockSize, 2048);
    expect_download_works();
}

TEST_F(Download, SomeTypesKeepTheDefaultRateWhateverTheHeaderSays) {
    // The default model took 115200 from this same field in the array test; a ZR5 stays at 38400.
    connect(Kind::Fast, {.model = sim::Model::ZR5});
    header().set_be32(NewerHeader::kBaud, 115200);
    expect_download_works();
    EXPECT_EQ(arrived().baud, 38400);
}

TEST_F(Download, TheRateOfAValidatorsOwnUsbPortIsLeftAlone) {
    connect(Kind::Fast, {.usb = true});
    expect_download_works();
    // A serial device would have been moved to 38400 for this kind.
    EXPECT_EQ(arrived().baud, 9600);
}

TEST_F(Download, ARamProgramNeedsNoDataAndItsBytesStayOutOfTheLog) {
    connect(Kind::RamProgram);
    reshape(256, 0);
    // Claims 700 bytes of data that the file does not hold. That is no reason to refuse it, as a
    // RAM program sends only its RAM code.
    header().set_be32(NewerHeader::kDataLength, 700);
    // Equal bytes cancel in pairs under XOR, so 256 of them give a check of 0. The constant value
    // also makes any leak into the log easy to find.
    header().fill(NewerHeader::kSize, 256, 0xAA);
    header().set_u8(NewerHeader::kRamCheck, 0);
    link.GXPLogFile((folder / "log").c_str());
    EXPECT_EQ(start(), 5);
    EXPECT_EQ(wait_for_result(), DOWNLOAD_COMPLETE);
    // A RAM program reports through its own progress call and leaves this one at 0.
    EXPECT_EQ(link.GetDownloadData(), 0);

    const std::string log = (std::ostringstream() << std::ifstream(folder / "log").rdbuf()).str();
    EXPECT_THAT(log, testing::HasSubstr("[** ** **"));
    EXPECT_THAT(log, testing::Not(testing::ContainsRegex("aa[ ,]aa")));
}

TEST_F(Download, TheBulkReadFetchesTheValidatorsMemory) {
    connect(Kind::Fast, {.address = 80});
    // The two low bytes are both 0x7F, and the read crosses 0x248000 after 129 bytes.
    constexpr std::uint32_t kAddress = 0x247F7F;
    const Bytes stored = sim::noise(600, "memory");
    validator->with([&](sim::Device& device) { device.state().memory.write(kAddress, stored); });
    Bytes read(stored.size());
    link.SetDownloadGXPAddress(80);
    // The count passed is one less than the bytes wanted: 599 fetches all 600.
    EXPECT_EQ(link.GetBulkData(kPort, kAddress, read.size() - 1, read.data()), 1);
    EXPECT_TRUE(read == stored);
    EXPECT_EQ(link.GetDownloadGXPAddress(), 0);
    expect_line_released();
}

TEST_F(Download, ADeviceThatStopsReadingCannotHangIt) {
    connect(Kind::Fast);
    // A megabyte is more than the line can buffer, so the library's writing comes to a halt once
    // nobody reads.
    reshape(1 << 20, 0);
    test::TestTerminal deaf;
    deaf.map_as(kPort);
    auto result = std::async(std::launch::async, [this] { return download(); });
    link::FrameParser parser;
    // The test plays the device for the three packets that come before the RAM code, the header
    // being the last. It answers with the sequence bit it received and then stops reading.
    for (int packet = 0; packet < 3; ++packet) {
        while (!parser.feed(deaf.read(1).at(0))) {
        }
        deaf.write(link::Frame(parser.sequence(), Bytes{0xF0, 0x00, 0x10}).wire_bytes().to_bytes());
    }
    EXPECT_EQ(result.wait_for(15s), std::future_status::ready);
    EXPECT_EQ(result.get(), DATA_TRANSFER_FAIL);
}

TEST_F(Download, PacketBlocksThatLookLikeSyncOrStartBytesArrive) {
    connect(Kind::Packet);
    // Blocks 2 to 5 consist of 0x7F after a leading 0x11, the sync command, so file data must not
    // be mistaken for framing or commands.
    for (int block = 2; block < 6; ++block) {
        header().fill(block * 128, 128, 0x7F);
        header().set_u8(block * 128, 0x11);
    }
    header().set_u8(OlderHeader::kTypeCode, 12);
    // With this flag at 0 the packet kind stays at 9600 instead of going up to 28800.
    link.SetDownSpeedFlag(0);
    ASSERT_EQ(download(), DOWNLOAD_COMPLETE);
    // Type 12 arrives as 2, so the expected image is adjusted before the comparison.
    header().set_u8(OlderHeader::kTypeCode, 2);
    EXPECT_TRUE(arrived().image == image);
    EXPECT_EQ(arrived().baud, 9600);
}

TEST_F(Download, TheImageFormatFollowsTheFirmwareInTheDevice) {
    for (const auto& [version, format] : {std::pair{108, 4}, std::pair{109, 5}}) {
        // A new simulator for each version, so that arrived() sees the download of this round.
        connect(Kind::Packet, {.firmware_version = version});
        image = sim::samples::firmware_file(sim::Model::ZR4);
        ASSERT_EQ(download(), DOWNLOAD_COMPLETE);
        // The format byte is set on the way to the device: 4 for firmware 108 and 5 from 109 on
        // the other side of the switch. The file itself is the same in both rounds.
        header().set_u8(OlderHeader::kImageFormat, format);
        EXPECT_TRUE(arrived().image == image) << version;
    }
}

TEST_F(Download, OldFirmwareIsKeptFromTheSecondFlashTypeAndTheDeviceResetWithEachSequenceBit) {
    connect(Kind::Packet, {.usb = true});
    image = sim::samples::firmware_file(sim::Model::ZR4, {.version = 108});
    validator->with([](sim::Device& device) { device.state().flash_type = 2; });
    EXPECT_EQ(download(), DOWNLOAD_NOT_ALLOWED);
    EXPECT_EQ(validator->count({0x0B}), 0);

    std::vector<bool> resets;
    for (const sim::Received& received : validator->record().commands) {
        if (received.data == Bytes{0x01}) {
            resets.push_back(received.sequence);
        }
    }
    // One reset has to arrive with each sequence bit; their order is left open.
    EXPECT_THAT(resets, testing::UnorderedElementsAre(false, true));
}

}  // namespace
}  // namespace tessmark
