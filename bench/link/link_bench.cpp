// How close the downloads come to what the wire allows, and what they cost the host.

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <future>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <pthread.h>

#include "base/download_header.h"
#include "linklib/codec/frame.h"
#include "linklib/corvalink_binding.h"
#include "simulator/samples/samples.h"
#include "simulator/simulator.h"

namespace tessmark {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

constexpr int kPort = 7;
constexpr int kBitsPerByte = 11;
constexpr int kShortestReply = 1 + link::kFrameOverhead;

constexpr int kFastBaud = 115200;
constexpr int kRamLength = 16 * 1024;
constexpr int kDataLength = 128 * 1024;
constexpr int kBlocks = kDataLength / NewerHeader::kDefaultBlockSize;

// The pauses that the protocol demands.
constexpr auto kAfterOpen = 100ms;
constexpr auto kRestart = 2s;
constexpr auto kBetweenRawSteps = 20ms;
constexpr auto kAfterPacketBlock = 5ms;

constexpr double kTimeTarget = 1.02;
constexpr double kLoadTarget = 2;

struct Measurement {
    Seconds elapsed;
    double load_percent;
};

Seconds read_clock(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

Seconds wire_time(std::int64_t bytes, int baud) {
    return Seconds(static_cast<double>(bytes * kBitsPerByte) / baud);
}

/// A paced validator, and the library on its port.
class Bench {
public:
    explicit Bench(sim::Model model) : validator_({.model = model, .paced = true}) {
        setenv("TESSMARK_PORTS", fmt::format("{}={}", kPort, validator_.path()).c_str(), 1);
        validator_.with([this](sim::Device& device) {
            device.after(0s, [this] { validator_thread_.set_value(pthread_self()); });
        });
        pthread_getcpuclockid(validator_thread_.get_future().get(), &validator_clock_);
    }

    sim::Simulator& validator() { return validator_; }

    /// Polls as the program's windows do.
    Measurement download(Bytes image, DownloadResultCode expected) {
        const Seconds begun = read_clock(CLOCK_MONOTONIC);
        const Seconds used_before = host_cpu_time();
        const bool started = link_.DownloadArrayData(image.data(), kPort) < DOWNLOAD_COMPLETE;
        while (started && link_.GetDownloadData() < DOWNLOAD_COMPLETE) {
            std::this_thread::sleep_for(50ms);
        }
        const Seconds elapsed = read_clock(CLOCK_MONOTONIC) - begun;
        const Seconds used = host_cpu_time() - used_before;
        if (link_.GetDownloadData() != expected ||
            (expected == DOWNLOAD_COMPLETE && validator_.last_download() != image)) {
            throw std::runtime_error("the download went wrong");
        }
        return {elapsed, 100 * used / elapsed};
    }

    /// For the packets that the validator has received, each with the shortest reply.
    Seconds packets_wire_time() {
        Seconds total{};
        for (const sim::Received& packet : validator_.record().commands) {
            const link::Frame frame(packet.sequence ? link::kSequenceBit : 0, packet.data);
            total += wire_time(frame.wire_bytes().length() + kShortestReply, packet.baud);
        }
        return total;
    }

private:
    Seconds host_cpu_time() const {
        return read_clock(CLOCK_PROCESS_CPUTIME_ID) - read_clock(validator_clock_);
    }

    CorvalinkBinding link_;
    std::promise<pthread_t> validator_thread_;
    sim::Simulator validator_;
    clockid_t validator_clock_{};
};

Bytes fast_image() {
    const Bytes ram_code = sim::noise(kRamLength, "RAM code");
    Bytes image = sim::samples::zt1(sim::Model::ZT60);
    image.resize(NewerHeader::kSize);
    ByteEditor header(image);
    header.set_be32(NewerHeader::kRamLength, kRamLength);
    header.set_u8(NewerHeader::kRamCheck, sim::xor_of(ram_code));
    header.set_be32(NewerHeader::kDataLength, kDataLength);
    header.set_be32(NewerHeader::kBaud, kFastBaud);
    return sim::joined({image, ram_code, sim::noise(kDataLength, "data")});
}

void print_time(const char* name, Seconds elapsed, Seconds limit, std::string_view remark) {
    fmt::print("{}: {:.2f} s, limit {:.2f} s, ratio {:.3f}{}\n", name, elapsed.count(),
               limit.count(), elapsed / limit, remark);
}

void print_load(const char* name, const Measurement& measured) {
    fmt::print("{}: host uses {:.2f}% of a core (target: at most {}%)\n", name,
               measured.load_percent, kLoadTarget);
}

void measure_fast_download() {
    Bench bench(sim::Model::ZT60);
    const Measurement measured = bench.download(fast_image(), DOWNLOAD_COMPLETE);
    // The content byte and the blocks' check bytes, and an echo for every step.
    const int single_bytes = (1 + kBlocks) + (3 + kBlocks);
    const Seconds limit =
        bench.packets_wire_time() +
        wire_time(kRamLength + NewerHeader::kSize + kDataLength + single_bytes, kFastBaud) +
        2 * kAfterOpen + kRestart + (3 + kBlocks) * kBetweenRawSteps;
    print_time("fast download", measured.elapsed, limit,
               fmt::format(" (target: at most {})", kTimeTarget));
    print_load("fast download", measured);
}

void measure_packet_download() {
    Bench bench(sim::Model::ZR4);
    const Bytes image = sim::samples::cr3(sim::Model::ZR4);
    const Measurement measured = bench.download(image, DOWNLOAD_COMPLETE);
    const Seconds pauses = kAfterOpen + OlderHeader(image).block_count() * kAfterPacketBlock;
    print_time("packet download", measured.elapsed, bench.packets_wire_time() + pauses, "");
    print_load("packet download", measured);
}

void measure_silence() {
    Bench bench(sim::Model::ZT60);
    bench.validator().add_fault({.kind = sim::FaultKind::Silence, .step = sim::Step::Program});
    print_load("silent device", bench.download(fast_image(), PROG_COMMAND_FAIL));
}

}  // namespace
}  // namespace tessmark

int main() try {
    tessmark::measure_fast_download();
    tessmark::measure_packet_download();
    tessmark::measure_silence();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
