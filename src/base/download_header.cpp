#include "base/download_header.h"

namespace tessmark {

HeaderLayout header_layout(ByteView file) {
    if (file.has_text(0, kDownloadMagic)) {
        return HeaderLayout::Newer;
    }
    if (file.has_text(OlderHeader::kMagic, kDownloadMagic)) {
        return HeaderLayout::Older;
    }
    return HeaderLayout::Unknown;
}

int NewerHeader::block_size() const {
    const int stored = file_.be16(kBlockSize);
    return stored != 0 ? stored : kDefaultBlockSize;
}

std::uint32_t NewerHeader::baud() const {
    const std::uint32_t stored = file_.be32(kBaud);
    return stored != 0 ? stored : kDefaultBaud;
}

bool NewerHeader::is_complete() const {
    return file_.holds(0, kSize) &&
           file_.holds(0, content() == kRamProgram ? data_offset() : file_size());
}

}  // namespace tessmark
