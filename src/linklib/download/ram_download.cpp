#include "linklib/download/raw_transfer.h"

namespace tessmark::link {
namespace {

DownloadResultCode load_ram_code(const RawTransfer& transfer,
                                 const std::function<void(int)>& chunk_sent) {
    if (!transfer.request_programming()) {
        return PROG_COMMAND_FAIL;
    }
    if (const auto failure = transfer.offer_header()) {
        return *failure;
    }
    const bool done = transfer.go_raw(NewerHeader::kDefaultBaud) &&
                      transfer.send_ram_code(kLongEchoWait, chunk_sent) &&
                      transfer.wait_ram_check(kLongEchoWait);
    return done ? DOWNLOAD_COMPLETE : DATA_TRANSFER_FAIL;
}

}  // namespace

DownloadResultCode run_ram_program_download(const Download& download) {
    return load_ram_code(RawTransfer(download),
                         [&](int chunk) { download.progress.ram_word = chunk + 1; });
}

DownloadResultCode run_combined_download(const Download& download) {
    const RawTransfer transfer(download);
    if (const auto result = load_ram_code(transfer, [](int) {}); result != DOWNLOAD_COMPLETE) {
        return result;
    }
    const bool done = transfer.send_content_byte(kLongEchoWait) &&
                      transfer.send_header(kLongEchoWait) &&
                      transfer.send_blocks(NewerHeader::kDefaultBlockSize, download.block_count);
    return done ? DOWNLOAD_COMPLETE : DATA_TRANSFER_FAIL;
}

}  // namespace tessmark::link
