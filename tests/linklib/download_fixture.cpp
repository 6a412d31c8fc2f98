/*
 * Connects the library to a simulated validator and carries downloads through to their final code.
 * connect comes first, because it creates the validator and the image that the rest use. The
 * starters and the progress calls share one scale: values below DOWNLOAD_COMPLETE are progress,
 * and that value or a higher one is final.
 */
#include "download_fixture.h"

#include <thread>

#include "base/download_header.h"
#include "simulator/samples/samples.h"

namespace tessmark::test {

using namespace std::chrono_literals;

void DownloadFixture::connect(Kind wanted, sim::Options options) {
    kind = wanted;
    // Only Fast leaves the model to the caller; for the other kinds the option is overwritten.
    if (kind != Kind::Fast) {
        options.model = kind == Kind::Packet ? sim::Model::ZR4 : sim::Model::ZR5;
    }
    // An earlier simulator is destroyed first, so a test may connect again with other options.
    validator.emplace(options);
    // The 12 must equal kPort. A device at /dev/pts/5 gives "12=/dev/pts/5", and over USB
    // "12=/dev/pts/5:zt".
    const std::string entry = "12=" + validator->path() + (options.usb ? ":zt" : "");
    setenv("TESSMARK_PORTS", entry.c_str(), 1);

    const sim::Hardware hardware(options.model);
    switch (kind) {
    case Kind::Fast:
        image = options.model == sim::Model::ZT60 ? sim::samples::zt1(hardware)
                                                  : sim::samples::cr5(hardware);
        break;
    case Kind::Packet:
        image = sim::samples::cr3(hardware);
        break;
    case Kind::RamProgram:
        image = sim::samples::program(hardware, NewerHeader::kRamProgram, "test");
        break;
    case Kind::Combined:
        image = sim::samples::cr5(hardware);
        break;
    }
}

std::int32_t DownloadFixture::start() {
    const std::string path = file_of(image);
    return kind == Kind::Fast || kind == Kind::Packet ? link.DownloadFile(path.c_str(), kPort)
                                                      : link.DownloadRamFile(path.c_str(), kPort);
}

// Combined is started like a RAM file but polled like an ordinary download; only RamProgram has
// its own progress call.
std::int32_t DownloadFixture::word() {
    return kind == Kind::RamProgram ? link.GetRamDownloadData() : link.GetDownloadData();
}

std::int32_t DownloadFixture::wait_for_result() {
    // The limit turns a download that hangs into a failed comparison instead of a test run that
    // hangs.
    const Deadline deadline = deadline_in(1min);
    while (word() < DOWNLOAD_COMPLETE && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    return word();
}

std::int32_t DownloadFixture::download() {
    const std::int32_t started = start();
    // A final code from the starter is returned at once, since there is no transfer to poll.
    return started >= DOWNLOAD_COMPLETE ? started : wait_for_result();
}

void DownloadFixture::expect_line_released() {
    EXPECT_EQ(link.GetBaud(), 9600);
    EXPECT_FALSE(validator->host_has_port_open());
}

void DownloadFixture::expect_download_works() {
    // Comparing with the count from before lets a test download several times. A failed ASSERT
    // leaves only this function, and the calling test goes on.
    const auto before = validator->record().downloads.size();
    ASSERT_EQ(download(), DOWNLOAD_COMPLETE);
    expect_line_released();
    EXPECT_EQ(validator->record().downloads.size(), before + 1);
    EXPECT_TRUE(validator->last_download() == image);
    EXPECT_FALSE(validator->state().software_error);
}

}  // namespace tessmark::test
