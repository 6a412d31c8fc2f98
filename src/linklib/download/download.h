#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>

#include "linklib/corvalink.h"
#include "linklib/link.h"

namespace tessmark::link {

inline constexpr std::chrono::seconds kLongEchoWait{10};

/// The words that a caller polls while a worker runs.
struct Progress {
    std::atomic<std::int32_t> block = 0;
    std::atomic<std::int32_t> ram_word = 0;
    std::atomic<std::int32_t> ram_total = 0;
    std::atomic<std::int32_t> ram_current = 0;
    std::atomic<std::int32_t> ram_phase = RAM_PHASE_IDLE;
};

/// One download, with the settings that held when it was started.
struct Download {
    Link& link;
    Progress& progress;
    /// Accepted by `plan_download`.
    std::span<std::uint8_t> image;
    int block_count = 0;
    int port = 0;
    std::uint8_t address = 0;
    bool option_flag = false;
    bool down_speed = true;

    Answer send(ByteView data, Payload payload = Payload::Request) const {
        return link.exchange(address, data, payload);
    }
    bool is_aborted() const { return link.receiver().is_aborted(); }
};

// The transfers. Each finds the port open and the device in step. Whoever runs one puts the line
// back in order afterwards and only then publishes the result.

/// A newer image: RAM code at a higher rate, a reopening of the port, then the data in the blocks
/// that the device asks for.
DownloadResultCode run_fast_download(const Download& download);
/// An older image, in ordinary packets.
DownloadResultCode run_packet_download(const Download& download);
/// The RAM code of a newer image alone, which the device then runs.
DownloadResultCode run_ram_program_download(const Download& download);
/// RAM code and data of a newer image without a reopening, in blocks of a fixed size.
DownloadResultCode run_combined_download(const Download& download);

}  // namespace tessmark::link
