#include <algorithm>
#include <array>

#include "base/scope_exit.h"
#include "linklib/codec/download_plan.h"
#include "linklib/download/raw_transfer.h"

namespace tessmark::link {
namespace {

using namespace std::chrono_literals;

constexpr auto kDrainWait = 1s;
constexpr auto kRamEchoWait = 18s;
constexpr auto kAcknowledgeWait = 3s;
/// The device starts its RAM code meanwhile, and one on USB leaves the bus and comes back.
constexpr auto kRestartPause = 2s;
/// The devices that take no other rate than the default, whatever the header says.
constexpr std::array<std::uint8_t, 2> kFixedRateTypes{9, 10};

/// Empty on a validator's own USB port, where the rate is left alone.
std::optional<std::int32_t> transfer_baud(const NewerHeader& header, int port) {
    if (GetPortKind(port) == PortKind::Zt) {
        return std::nullopt;
    }
    if (std::count(kFixedRateTypes.begin(), kFixedRateTypes.end(), header.type_code()) != 0) {
        return NewerHeader::kDefaultBaud;
    }
    return static_cast<std::int32_t>(header.baud());
}

bool load_ram_code(const Download& download, const RawTransfer& transfer) {
    Progress& progress = download.progress;
    progress.ram_total = transfer.header().ram_length() / gxp::kPacketBlockSize;
    progress.ram_phase = RAM_PHASE_RAM_CODE;
    const bool sent =
        transfer.send_ram_code(kDrainWait, [&](int chunk) { progress.ram_current = chunk; });
    progress.ram_current = 0;
    progress.ram_total = 0;
    if (sent && !transfer.wait_ram_check(kRamEchoWait)) {
        transfer.write_content_byte();
        return false;
    }
    return sent;
}

bool restart(const Download& download, const RawTransfer& transfer) {
    download.progress.ram_phase = RAM_PHASE_UPDATE_COMMAND;
    download.link.port().ClosePortInternal();
    return download.link.receiver().sleep_until(deadline_in(kRestartPause)) &&
           download.link.port().open(download.port) == Port::Opened::Yes &&
           transfer.send_content_byte(kAcknowledgeWait);
}

bool load_data(const Download& download, const RawTransfer& transfer, int block_size, int blocks) {
    download.progress.ram_phase = RAM_PHASE_UPDATE_HEADER;
    if (!transfer.send_header(kAcknowledgeWait)) {
        return false;
    }
    download.progress.ram_phase = RAM_PHASE_UPDATE_DATA;
    return transfer.send_blocks(block_size, blocks);
}

}  // namespace

DownloadResultCode run_fast_download(const Download& download) {
    download.progress.ram_phase = RAM_PHASE_INITIATE;
    download.image[NewerHeader::kOptionFlag] = download.option_flag ? 1 : 0;
    const RawTransfer transfer(download);
    const auto block_size = transfer.request_programming();
    if (!block_size) {
        return PROG_COMMAND_FAIL;
    }
    // Decided before the header, while the device still has its old contents.
    const auto blocks = blocks_to_send(download.image, *block_size, download.block_count);
    if (!blocks) {
        return DATA_TRANSFER_FAIL;
    }
    if (const auto failure = transfer.offer_header()) {
        return *failure;
    }
    const ScopeExit idle([&] { download.progress.ram_phase = RAM_PHASE_IDLE; });
    const bool done = transfer.go_raw(transfer_baud(transfer.header(), download.port)) &&
                      load_ram_code(download, transfer) && restart(download, transfer) &&
                      load_data(download, transfer, *block_size, *blocks);
    return done ? DOWNLOAD_COMPLETE : DATA_TRANSFER_FAIL;
}

}  // namespace tessmark::link
