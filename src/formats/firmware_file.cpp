#include "formats/firmware_file.h"

#include "base/download_header.h"
#include "base/runtime_error.h"
#include "formats/datasets/zt_layout.h"
#include "formats/latin1.h"
#include "formats/models.h"
#include "services/files.h"

namespace tessmark {
namespace {

constexpr int kInterfaceCodeSize = 3;
constexpr int kSVariant = 5;

/// Characters of a version text, counted from 1.
struct Characters {
    std::size_t first;
    std::size_t last;

    std::string of(const std::string& text) const { return latin1::characters(text, first, last); }
};

struct VersionLayout {
    Characters major;
    Characters minor;
    Characters modification;
};

constexpr VersionLayout kOneInterface{{4, 5}, {6, 7}, {13, 15}};
constexpr VersionLayout kInterfaceTable{{7, 7}, {8, 9}, {10, 13}};
constexpr Characters kInterfaceCode{10, 12};
constexpr Characters kInterfaceAndVersion{10, 14};

}  // namespace

bool PRVFirmwareFile::OpenFile(const QString& filename) {
    try {
        return OpenArray(read_file(filename));
    } catch (const RuntimeError&) {
        return false;
    }
}

bool PRVFirmwareFile::OpenArray(ByteView bfile) {
    *this = {};
    image_ = bfile.to_bytes();
    const bool is_newer = header_layout(image_) == HeaderLayout::Newer;
    if (is_newer) {
        validator_ = ModelFromHeader();
    }
    if (!is_firmware(image_)) {
        return false;
    }
    has_interface_table_ = is_newer && !is_zr5_family(NewerHeader(image_).type_code());
    const VersionLayout& layout = has_interface_table_ ? kInterfaceTable : kOneInterface;
    const std::string version = Version();
    short_version_ = layout.major.of(version) + "." + layout.minor.of(version);
    mod_number_ = layout.modification.of(version);
    return true;
}

std::string PRVFirmwareFile::ModelFromHeader() const {
    const int code = NewerHeader(image_).type_code();
    const bool is_s_variant = is_zr5_family(code) && image_[NewerHeader::kVariant] == kSVariant;
    return std::string(model_of_type_code(code)) + (is_s_variant ? "s" : "");
}

std::string PRVFirmwareFile::Version() const {
    return latin1::trimmed(get_firmware_version_from_file(image_));
}

std::string PRVFirmwareFile::FormattedVersion() const {
    if (has_interface_table_) {
        return Version();
    }
    return validator_ + " " + short_version_ + "-" + mod_number_ + " " +
           kInterfaceAndVersion.of(Version());
}

ByteView PRVFirmwareFile::interface_table() const {
    return ByteView(image_).from(NewerHeader(image_).data_offset() + zt::settings::kInterfaceTable);
}

int PRVFirmwareFile::NumberofInterfaces() const {
    return has_interface_table_ ? interface_table()[0] : 1;
}

std::string PRVFirmwareFile::Interface(int i) const {
    if (i < 1 || i > NumberofInterfaces()) {
        return {};
    }
    if (!has_interface_table_) {
        return kInterfaceCode.of(Version());
    }
    return interface_table().text(1 + (i - 1) * kInterfaceCodeSize, kInterfaceCodeSize);
}

}  // namespace tessmark
