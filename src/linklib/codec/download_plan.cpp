#include "linklib/codec/download_plan.h"

#include <algorithm>

#include "base/download_header.h"
#include "base/gxp_codes.h"

namespace tessmark::link {
namespace {

constexpr std::uint8_t kErased = 0xFF;
constexpr std::size_t kMagicEnd = OlderHeader::kMagic + kDownloadMagic.size();

std::int64_t blocks_for(std::int64_t length, int block_size) {
    return (length + block_size - 1) / block_size;
}

DownloadPlan accepted(DownloadKind kind, std::int64_t block_count) {
    // A count this high would be taken for a result code.
    if (block_count >= DOWNLOAD_COMPLETE) {
        return {READ_FILE_ERROR};
    }
    return {.kind = kind, .block_count = static_cast<std::int32_t>(block_count)};
}

DownloadPlan plan_newer(ByteView image, DownloadSource source) {
    const NewerHeader header(image);
    if (!header.is_complete()) {
        return {READ_FILE_ERROR};
    }
    if (source == DownloadSource::RamFile && header.content() == NewerHeader::kRamProgram) {
        return accepted(DownloadKind::RamProgram, header.data_length() / gxp::kPacketBlockSize);
    }
    if (!image.holds(0, header.file_size())) {
        return {READ_FILE_ERROR};
    }
    const int block_size =
        source == DownloadSource::File ? header.block_size() : NewerHeader::kDefaultBlockSize;
    return accepted(source == DownloadSource::RamFile ? DownloadKind::Combined : DownloadKind::Fast,
                    blocks_for(header.data_length(), block_size));
}

DownloadPlan plan_older(ByteView image) {
    const OlderHeader header(image);
    if (image.holds(OlderHeader::kTypeCode, 1) && header.is_protected()) {
        return {SECURITY_PROTECTED_FILE};
    }
    // The header is part of the first block, so there cannot be none.
    if (header.block_count() == 0 ||
        !image.holds(0, header.block_count() * OlderHeader::kBlockSize)) {
        return {READ_FILE_ERROR};
    }
    return accepted(DownloadKind::Packet, header.block_count());
}

}  // namespace

DownloadPlan plan_download(ByteView image, DownloadSource source) {
    const HeaderLayout layout = header_layout(image);
    if (layout == HeaderLayout::Newer) {
        return plan_newer(image, source);
    }
    if (layout == HeaderLayout::Older && source != DownloadSource::RamFile) {
        return plan_older(image);
    }
    return {NOT_PRV_FILE};
}

std::size_t claimed_size(const std::uint8_t* image) {
    const ByteView start(image, kMagicEnd);
    switch (header_layout(start)) {
    case HeaderLayout::Newer: {
        const NewerHeader header(ByteView(image, NewerHeader::kSize));
        return header.content() == NewerHeader::kRamProgram ? header.data_offset()
                                                            : header.file_size();
    }
    case HeaderLayout::Older:
        return std::max<std::size_t>(OlderHeader(start).block_count() * OlderHeader::kBlockSize,
                                     kMagicEnd);
    case HeaderLayout::Unknown:
        break;
    }
    return 0;
}

std::optional<int> blocks_to_send(ByteView image, int block_size, int counted) {
    if (block_size <= 0 || block_size % gxp::kPacketBlockSize != 0) {
        return std::nullopt;
    }
    const auto needed = blocks_for(NewerHeader(image).data_length(), block_size);
    return needed <= counted ? std::optional(static_cast<int>(needed)) : std::nullopt;
}

Bytes data_block(ByteView image, int block_size, int index) {
    const ByteView rest =
        image.from(NewerHeader(image).data_offset() + std::int64_t{index} * block_size);
    Bytes block = rest.slice(0, std::min<std::int64_t>(block_size, rest.length())).to_bytes();
    block.resize(block_size, kErased);
    return block;
}

}  // namespace tessmark::link
