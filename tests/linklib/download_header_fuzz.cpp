#include <cstdlib>

#include "base/download_header.h"
#include "linklib/codec/download_plan.h"

using namespace tessmark;
using namespace tessmark::link;

namespace {

/// The blocks carry all the data, and padding only in the last one.
void check_blocks(ByteView image, int block_size, int counted) {
    const auto count = blocks_to_send(image, block_size, counted);
    if (!count) {
        return;
    }
    Bytes sent;
    for (int index = 0; index < *count; ++index) {
        append(sent, data_block(image, block_size, index));
    }
    const ByteView data = NewerHeader(image).data();
    if (ByteView(sent).slice(0, data.length()).to_bytes() != data.to_bytes() ||
        std::ssize(sent) >= data.length() + block_size) {
        std::abort();
    }
}

}  // namespace

/// An image that is accepted must hold all that its transfer reads: a checked read would throw.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView image(data, size);
    for (const auto source :
         {DownloadSource::File, DownloadSource::Array, DownloadSource::RamFile}) {
        const DownloadPlan plan = plan_download(image, source);
        if (plan.refusal) {
            continue;
        }
        image.slice(0, static_cast<std::int64_t>(claimed_size(data)));
        if (plan.kind == DownloadKind::Packet) {
            image.slice(0, plan.block_count * OlderHeader::kBlockSize);
            continue;
        }
        NewerHeader(image).ram_code();
        if (plan.kind != DownloadKind::RamProgram) {
            check_blocks(image, image.le16(image.length() - 2), plan.block_count);
        }
    }
    return 0;
}
