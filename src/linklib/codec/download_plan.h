#pragma once

#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "linklib/corvalink.h"

namespace tessmark::link {

/// Which of the three starters was called.
enum class DownloadSource { File, Array, RamFile };

enum class DownloadKind { Fast, Packet, RamProgram, Combined };

struct DownloadPlan {
    /// When set, the other members mean nothing.
    std::optional<DownloadResultCode> refusal;
    DownloadKind kind = DownloadKind::Fast;
    /// What the starter returns.
    std::int32_t block_count = 0;
};

/// Decides how an image is sent. An image that is not refused holds every byte that is needed.
DownloadPlan plan_download(ByteView image, DownloadSource source);

/// The size of an image in memory, going by its header. 0 when it has none.
std::size_t claimed_size(const std::uint8_t* image);

/// How many blocks of the size that the device asks for carry the data of a newer image. Empty
/// when that size is unusable, or when they would be more than the `counted` ones.
std::optional<int> blocks_to_send(ByteView image, int block_size, int counted);

/// A block of a newer image's data, from 0. What lies beyond the image is padded like erased flash.
Bytes data_block(ByteView image, int block_size, int index);

}  // namespace tessmark::link
