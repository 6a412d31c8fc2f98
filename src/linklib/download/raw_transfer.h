#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "base/download_header.h"
#include "linklib/download/download.h"

namespace tessmark::link {

/// The steps that the downloads of a newer image are made of. After the header, bytes go out
/// unframed and the device answers each step with one byte. A step is false when it fails, when
/// the download is aborted and when the port is lost.
class RawTransfer {
public:
    using Limit = std::chrono::milliseconds;

    explicit RawTransfer(const Download& download) : download_(download), header_(download.image) {}

    const NewerHeader& header() const { return header_; }

    /// PROGRAM. Gives the block size that the device asks for, which is 0 if it names none.
    std::optional<int> request_programming() const;
    /// The header as a packet. Gives the failure, if there is one.
    std::optional<DownloadResultCode> offer_header() const;
    /// Leaves the packets behind, at a new rate if one is given.
    bool go_raw(std::optional<std::int32_t> baud) const;
    /// `chunk_sent` is told the index of each whole chunk that has left.
    bool send_ram_code(Limit drain_limit, const std::function<void(int)>& chunk_sent) const;
    bool wait_ram_check(Limit limit) const;
    /// The content byte, without a wait for its answer.
    void write_content_byte() const;
    bool send_content_byte(Limit limit) const;
    bool send_header(Limit limit) const;
    /// Counts the blocks in the progress word.
    bool send_blocks(int block_size, int count) const;

private:
    bool write(ByteView bytes, Limit limit) const;
    bool write_for_echo(ByteView bytes, std::uint8_t echo, Limit limit) const;
    bool send_block(ByteView block) const;

    const Download& download_;
    NewerHeader header_;
};

}  // namespace tessmark::link
