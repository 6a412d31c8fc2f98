#include "formats/download_file.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/download_header.h"
#include "base/runtime_error.h"
#include "base/scope_exit.h"
#include "formats/blocks.h"
#include "formats/datasets/zr3_dataset.h"
#include "formats/datasets/zr5_dataset.h"
#include "formats/datasets/zt_dataset.h"
#include "formats/latin1.h"
#include "formats/models.h"
#include "services/files.h"

namespace tessmark {
namespace {

constexpr int kProgressStep = 1000;

/// The unit that an older TUBE dataset needs, by its detector.
constexpr struct {
    std::string_view detector;
    int unit_code;
} kTubeUnits[] = {{"MAG", 10}, {"OPTICAL", 6}, {"MULTI", 11}};

int unit_code_for(std::string_view detector) {
    for (const auto& unit : kTubeUnits) {
        if (unit.detector == detector) {
            return unit.unit_code;
        }
    }
    return 0;
}

std::string without_sd(std::string model) {
    for (const std::string family : {"ZR5", "ZR60"}) {
        const std::string variant = family + "SD";
        for (auto at = model.find(variant); at != std::string::npos;
             at = model.find(variant, at + 1)) {
            model.replace(at, variant.size(), family);
        }
    }
    return model;
}

}  // namespace

bool PRVDownloadFile::OpenFile(const QString& filename) {
    const Bytes file = read_file(filename);
    path_ = filename;
    return OpenArray(file);
}

bool PRVDownloadFile::OpenArray(ByteView bfile) {
    PRVDownloadFile blank(context_);
    blank.path_ = path_;
    *this = std::move(blank);

    const HeaderLayout layout = header_layout(bfile);
    if (layout == HeaderLayout::Newer) {
        identify_newer(bfile);
    } else if (layout == HeaderLayout::Older) {
        identify_older(bfile);
    }
    if (!dataset_ && !firmware_) {
        dataset_ = std::make_unique<DownloadDS>();
    }
    if (size_ < 1 || !bfile.holds(0, size_)) {
        return false;
    }
    // What follows, such as the next member of a concatenation, is no part of this file.
    const ByteView file = bfile.slice(0, size_);
    if (!open_parts(file)) {
        return false;
    }
    if (layout == HeaderLayout::Older && dataset_ && dataset_->DatasetType() == "TUBE") {
        required_unit_code_ = unit_code_for(dataset_->BDType());
    }
    bytes_ = file.to_bytes();
    return true;
}

void PRVDownloadFile::identify_newer(ByteView file) {
    const NewerHeader header(file);
    const bool is_zr5 = is_zr5_family(header.type_code());
    if (header.content() == NewerHeader::kFirmware) {
        kind_ = is_zr5 ? DownloadKind::Firmware : DownloadKind::DatasetAndFirmware;
        firmware_ = std::make_unique<PRVFirmwareFile>();
        if (!is_zr5) {
            dataset_ = std::make_unique<ZTDataset>(context_);
            required_unit_code_ = header.type_code();
        }
    } else if (is_zr5 && header.content() == NewerHeader::kDataset) {
        dataset_ = std::make_unique<ZR5Dataset>(context_);
    }
    size_ = narrow<std::int32_t>(header.file_size());
}

void PRVDownloadFile::identify_older(ByteView file) {
    const OlderHeader header(file);
    if (header.content() == OlderHeader::kDataset) {
        dataset_ = std::make_unique<ZR3Dataset>(context_);
        size_ = std::int64_t{header.block_count()} * OlderHeader::kBlockSize;
    } else if (header.content() == OlderHeader::kFirmware) {
        kind_ = DownloadKind::Firmware;
        firmware_ = std::make_unique<PRVFirmwareFile>();
        const auto stated = narrow<std::int32_t>(file.le32(OlderHeader::kFirmwareSize));
        size_ = stated != 0 ? stated : file.length();
    }
}

bool PRVDownloadFile::open_parts(ByteView file) {
    if (!dataset_) {
        const bool taken = firmware_->OpenArray(file);
        validator_ = firmware_->validator();
        return taken;
    }
    const bool taken = dataset_->OpenArray(file);
    // A refused ZT dataset may be left without a whole configuration table.
    if (taken || !firmware_) {
        validator_ = dataset_->validator();
    }
    return taken && (!firmware_ || firmware_->OpenArray(file));
}

std::string PRVDownloadFile::FirmwareVersion() const {
    return firmware_ ? firmware_->FormattedVersion() : "";
}

std::string PRVDownloadFile::DatasetVersion() const {
    return dataset_ ? dataset_->DatasetCode() : "";
}

std::string PRVDownloadFile::Version() const {
    const bool has_both = kind_ == DownloadKind::DatasetAndFirmware;
    return DatasetVersion() + (has_both ? "_" : "") + FirmwareVersion();
}

bool PRVDownloadFile::IsValidatorSupported(std::string_view model, int& subType) const {
    std::string wanted(model);
    if (kind_ == DownloadKind::Dataset && dataset_ && dataset_->Encrypted()) {
        wanted = without_sd(wanted);
    }
    if (wanted == "ZR5" || wanted == "ZR60" || wanted == "ZR5SD" || wanted == "ZR60SD") {
        subType = 0;
    }
    return latin1::upper_case(wanted) == latin1::upper_case(validator_) &&
           (subType < 1 || subType == required_unit_code_);
}

bool PRVDownloadFile::CheckChecksum() {
    ProgressIndicator unseen;
    return CheckChecksum(unseen);
}

bool PRVDownloadFile::CheckChecksum(ProgressIndicator& progress) {
    const ByteView file(bytes_);
    const bool is_older = header_layout(file) == HeaderLayout::Older;
    if (is_older && kind_ == DownloadKind::Firmware) {
        return true;
    }
    const std::uint16_t stored =
        is_older ? file.le16(OlderHeader::kDatasetCrc) : NewerHeader(file).stored_crc();

    progress.set_maximum(size_);
    progress.set_visible(true);
    const ScopeExit hide([&] { progress.set_visible(false); });
    std::uint16_t crc = kCrcSeed;
    for (std::int64_t start = NewerHeader::kSize; start < size_;) {
        if (start % kProgressStep == 0) {
            progress.set_value(start);
        }
        const std::int64_t end = std::min(round_up(start + 1, kProgressStep), size_);
        context_.checksum().UpdateCRC(file.slice(start, end - start), crc);
        start = end;
    }
    computed_crc_ = fmt::format("{:X}", crc);
    stored_crc_ = fmt::format("{:X}", stored);
    return crc == stored;
}

void PRVDownloadFile::set_NumberofInterfaces(int count) {
    interface_count_ = narrow<std::uint8_t>(count);
    interfaces_.assign(interface_count_ + 1, "");
}

std::size_t PRVDownloadFile::interface_slot(int i) const {
    if (i < 0 || i >= std::ssize(interfaces_)) {
        throw RuntimeError(ErrorNumber::OutOfRange);
    }
    return i;
}

}  // namespace tessmark
