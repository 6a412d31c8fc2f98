#include "linklib/download/raw_transfer.h"

#include <algorithm>
#include <array>
#include <thread>

#include "linklib/codec/download_plan.h"

namespace tessmark::link {
namespace {

constexpr int kChunkSize = gxp::kPacketBlockSize;
constexpr std::uint8_t kAcknowledge = '2';
constexpr int kBlockSizeInReply = 1;

/// The device needs this long between two steps.
void pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

}  // namespace

std::optional<int> RawTransfer::request_programming() const {
    const Answer answer = download_.send(
        gxp::request(gxp::Command::Program, {gxp::byte_of(gxp::ProgramKind::NewerLayout)}));
    if (!answer.is_ok()) {
        return std::nullopt;
    }
    return answer.data().holds(kBlockSizeInReply, 2) ? answer.data().le16(kBlockSizeInReply) : 0;
}

std::optional<DownloadResultCode> RawTransfer::offer_header() const {
    if (download_.is_aborted()) {
        return DATA_TRANSFER_FAIL;
    }
    const Answer answer = download_.send(download_.image.first(NewerHeader::kSize));
    if (answer.is_ok()) {
        return std::nullopt;
    }
    return answer.is(gxp::Reply::HeaderFail) ? HEADER_FAIL : DATA_TRANSFER_FAIL;
}

bool RawTransfer::go_raw(std::optional<std::int32_t> baud) const {
    download_.link.receiver().set_capturing(true);
    if (baud && !download_.link.port().set_baud(*baud)) {
        return false;
    }
    pause();
    download_.link.receiver().empty_echo_cell();
    return true;
}

bool RawTransfer::send_ram_code(Limit drain_limit,
                                const std::function<void(int)>& chunk_sent) const {
    const ByteView code = header_.ram_code();
    for (std::int64_t offset = 0; offset < code.length(); offset += kChunkSize) {
        const auto size = std::min<std::int64_t>(kChunkSize, code.length() - offset);
        // The check byte may be back before the last write returns.
        if (offset + size == code.length()) {
            download_.link.receiver().empty_echo_cell();
        }
        if (!write(code.slice(offset, size), drain_limit)) {
            return false;
        }
        if (size == kChunkSize) {
            chunk_sent(static_cast<int>(offset / kChunkSize));
        }
    }
    return true;
}

bool RawTransfer::wait_ram_check(Limit limit) const {
    return download_.link.receiver().wait_echo(header_.ram_check(), deadline_in(limit));
}

void RawTransfer::write_content_byte() const {
    download_.link.write_raw(std::array{header_.content()});
}

bool RawTransfer::send_content_byte(Limit limit) const {
    return write_for_echo(std::array{header_.content()}, kAcknowledge, limit);
}

bool RawTransfer::send_header(Limit limit) const {
    pause();
    if (!write_for_echo(download_.image.first(NewerHeader::kSize), kAcknowledge, limit)) {
        return false;
    }
    pause();
    return true;
}

bool RawTransfer::send_blocks(int block_size, int count) const {
    for (int index = 0; index < count; ++index) {
        download_.progress.block = index + 1;
        if (!send_block(data_block(download_.image, block_size, index))) {
            return false;
        }
        pause();
    }
    return true;
}

bool RawTransfer::send_block(ByteView block) const {
    for (std::int64_t offset = 0; offset < block.length(); offset += kChunkSize) {
        if (!write(block.slice(offset, kChunkSize), kLongEchoWait)) {
            return false;
        }
    }
    const std::uint8_t check = block.xor_sum();
    return write_for_echo(std::array{check}, check, kLongEchoWait);
}

bool RawTransfer::write(ByteView bytes, Limit limit) const {
    return download_.link.write_raw_and_drain(bytes, Payload::DownloadData, limit);
}

bool RawTransfer::write_for_echo(ByteView bytes, std::uint8_t echo, Limit limit) const {
    Receiver& receiver = download_.link.receiver();
    receiver.empty_echo_cell();
    return write(bytes, limit) && receiver.wait_echo(echo, deadline_in(limit));
}

}  // namespace tessmark::link
