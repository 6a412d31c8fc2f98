#include "base/download_header.h"

namespace tessmark {
namespace {

constexpr int kShortTextSize = 15;
constexpr int kLongTextSize = 16;

}  // namespace

HeaderLayout header_layout(ByteView file) {
    if (file.has_text(0, kDownloadMagic)) {
        return HeaderLayout::Newer;
    }
    if (file.has_text(OlderHeader::kMagic, kDownloadMagic)) {
        return HeaderLayout::Older;
    }
    return HeaderLayout::Unknown;
}

bool is_firmware(ByteView image) {
    switch (header_layout(image)) {
    case HeaderLayout::Newer:
        return NewerHeader(image).content() == NewerHeader::kFirmware;
    case HeaderLayout::Older:
        return OlderHeader(image).content() == OlderHeader::kFirmware;
    default:
        return false;
    }
}

std::string get_firmware_version_from_file(ByteView image) {
    if (!is_firmware(image)) {
        return {};
    }
    if (header_layout(image) == HeaderLayout::Older) {
        return image.text(OlderHeader::kFirmwareVersion, kShortTextSize);
    }
    const bool is_short = image.has_text(NewerHeader::kFirmwareVersion, "ZR5") ||
                          image.has_text(NewerHeader::kFirmwareVersion, "ZR6");
    return image.text(NewerHeader::kFirmwareVersion, is_short ? kShortTextSize : kLongTextSize);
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
