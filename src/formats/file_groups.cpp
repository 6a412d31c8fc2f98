#include "formats/file_groups.h"

#include <utility>

#include "base/runtime_error.h"
#include "services/files.h"
#include "services/numbers.h"

namespace tessmark {
namespace {

constexpr int kVersion = 4;
constexpr int kEntryCount = 5;
constexpr int kNewestVersion = 1;

struct TextField {
    int offset;
    int width;

    std::string whole(ByteView entry) const { return entry.text(offset, width); }
    std::string without_zeros(ByteView entry) const {
        std::string text = whole(entry);
        std::erase(text, '\0');
        return text;
    }
};

/// Numbers are big-endian.
namespace fg3 {
constexpr TextField kFirmware{0, 5};
constexpr TextField kInterfaceVersion{5, 2};
constexpr TextField kInterface{7, 3};
constexpr TextField kModVersion{10, 3};
constexpr int kHardwareType = 13;
constexpr TextField kDescription{15, 32};
constexpr int kLength = 79;
constexpr int kStart = 83;

constexpr int kFirstZR60Code = 100;
constexpr int kSDVariant = 5;
}  // namespace fg3

/// Numbers are little-endian.
namespace fg4 {
constexpr TextField kFirmware{0, 16};
constexpr TextField kDataset{16, 8};
constexpr int kHardwareType = 24;
constexpr int kOffset = 25;
constexpr int kLength = 29;
constexpr int kInterfaceCount = 33;
constexpr TextField kFirstInterface{34, 3};
}  // namespace fg4

}  // namespace

void clsFG3Header::CreateFromArray(ByteView bytes, std::int64_t offset) {
    const ByteView entry = bytes.slice(offset, kSize);
    Firmware = fg3::kFirmware.without_zeros(entry);
    InterfaceVersion = fg3::kInterfaceVersion.without_zeros(entry);
    Interface = fg3::kInterface.without_zeros(entry);
    ModVersion = fg3::kModVersion.without_zeros(entry);
    InterfaceDescription = fg3::kDescription.without_zeros(entry);
    hardware_code_ = std::to_string(entry.be16(fg3::kHardwareType));
    FirmwareLength = entry.be32(fg3::kLength);
    FirmwareStart = entry.be32(fg3::kStart);
}

std::string clsFG3Header::HardwareType() const {
    const int code = round_to<int>(leading_number(from_latin1(hardware_code_)));
    return std::string(code >= fg3::kFirstZR60Code ? "ZR60" : "ZR5") +
           (code % fg3::kFirstZR60Code == fg3::kSDVariant ? "SD" : "");
}

void clsFG4Header::CreateFromArray(ByteView bytes, std::int64_t offset) {
    entry_ = bytes.slice(offset, kSize).to_bytes();
}

std::string clsFG4Header::Firmware() const {
    return fg4::kFirmware.whole(entry_);
}

std::string clsFG4Header::Dataset() const {
    return fg4::kDataset.whole(entry_);
}

int clsFG4Header::HardwareType() const {
    return ByteView(entry_)[fg4::kHardwareType];
}

std::int64_t clsFG4Header::FileOffset() const {
    return ByteView(entry_).le32(fg4::kOffset);
}

std::int64_t clsFG4Header::FileSize() const {
    return ByteView(entry_).le32(fg4::kLength);
}

int clsFG4Header::NumberofInterfaces() const {
    return ByteView(entry_)[fg4::kInterfaceCount];
}

std::string clsFG4Header::Interface(int j) const {
    return fg4::kFirstInterface.whole(
        ByteView(entry_).from(std::int64_t{j} * fg4::kFirstInterface.width));
}

template <class Header>
bool FileGroup<Header>::OpenFile(const QString& filename) {
    return OpenArray(read_file(filename));
}

template <class Header>
bool FileGroup<Header>::OpenArray(ByteView bytes) {
    *this = {};
    if (bytes[kVersion] > kNewestVersion) {
        return false;
    }
    std::vector<Header> headers(bytes[kEntryCount]);
    for (int i = 0; i < std::ssize(headers); ++i) {
        headers[i].Index = i;
        headers[i].CreateFromArray(bytes, Header::kTableStart + i * Header::kSize);
    }
    headers_ = std::move(headers);
    version_ = bytes[kVersion];
    bytes_ = bytes.to_bytes();
    return true;
}

template <class Header>
const Header& FileGroup<Header>::header(int i) const {
    if (i < 0 || i >= NumFiles()) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    return headers_[i];
}

template <class Header>
ByteView FileGroup<Header>::FirmwareFile(int i) const {
    if (i >= NumFiles()) {
        return {};
    }
    const std::int64_t start =
        header(i).member_start(Header::kTableStart + NumFiles() * Header::kSize);
    const std::int64_t size = header(i).member_size();
    const ByteView group(bytes_);
    return group.holds(start, size) ? group.slice(start, size) : ByteView();
}

template class FileGroup<clsFG3Header>;
template class FileGroup<clsFG4Header>;

}  // namespace tessmark
